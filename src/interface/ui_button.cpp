/*
 * Turns a press into sound, bounce and action, in that order, or into the action at once for a
 * silent press. Both ways first pass `accept_press`, which refuses while the button is covered or
 * touches are blocked, and logs what it lets through.
 */
#include "interface/ui_button.hpp"

#include "interface/game_interface.hpp"
#include "interface/popups/popup_stack.hpp"
#include "interface/style.hpp"
#include "interface/touch_blocker.hpp"

namespace zumbelo {

// The base reads `params` before `params_` takes it over, since bases are initialised first.
ui_button::ui_button(game_interface& ui, const popup* owner, button_params params)
    : push_button(ui.platform, ui_picture(to_string(params.name)), button_size * params.scale,
                  [this] { press(); }),
      ui_(ui),
      owner_(owner),
      params_(std::move(params)) {
  const std::string_view name = to_string(params_.name);
  ui_.app.debug_log("LIB_INTERFACE", "new button: name {}, x {}, y {}, scale {}", name,
                    params_.at.x, params_.at.y, params_.scale);
  set_position(params_.at);
  if (params_.name == button_kind::play || params_.name == button_kind::forward) {
    glow = add_ui_image(*this, fmt::format("{}_active", name), face->size);
    glow->alpha = 0;
  }
}

void ui_button::press() {
  if (!accept_press()) return;
  if (clicks()) ui_.app.sounds.buttonSound();
  // Refuses further presses, on this button and others, until the bounce is over.
  pressed_ = ui_.blocker().hold(*this);
  press_bounce(*this, [this] {
    // Released before the action, so that a button pressed from within it is not refused.
    pressed_.cancel();
    // A clock or the end of a race may have changed the popups in the meantime.
    if (is_in_front()) params_.action();
  });
}

void ui_button::press_silently() {
  if (!accept_press()) return;
  // The answer is ignored, as no click is played, but the callback's own effects still happen.
  if (params_.on_press) params_.on_press();
  params_.action();
}

bool ui_button::is_in_front() const {
  return owner_ ? owner_->is_in_front() : ui_.popups().is_empty();
}

bool ui_button::accept_press() {
  if (!is_in_front() || ui_.blocker().is_blocking()) return false;
  ui_.app.utils.logEvent("button_touched", platform.scenes().current_name(),
                         to_string(params_.name));
  return true;
}

bool ui_button::clicks() const {
  if (params_.on_press) return params_.on_press();
  return params_.name != button_kind::shop && params_.name != button_kind::pause;
}

}  // namespace zumbelo
