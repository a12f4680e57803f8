/*
 * Carries a popup from opening to removal and builds the parts that popups share. Opening holds
 * the touch blocker until the bounce or tween has ended. Closing marks the popup disabled, fades
 * it out and only then has the stack destroy it. on_close belongs to the close button, not to
 * close_popup, so code that closes a popup directly must call it if it wants that step.
 */
#include "interface/popups/popup.hpp"

#include "core/effects/bounce.hpp"
#include "interface/popups/popup_stack.hpp"
#include "interface/reward_bursts.hpp"
#include "interface/touch_blocker.hpp"
#include "platform/input/input.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {

popup::popup(game_interface& owner) : game_object(owner.app), ui(owner) {
  set_position(content_centre);
}

void popup::open_popup(sound_id sound) {
  app.sounds.play_sound(sound);
  platform.input().set_multitouch(false);
  ui.popups().show_dimmer(true);
  ui.show_coin_counter(true);

  set_scale(speck_scale);
  // The steps add up to 600 ms. The hold is taken while the callback is being built, before the
  // bounce starts, and the callback keeps it to cancel it at the end.
  bounce(*this, {.name = "transition",
                 .times = {200ms, 200ms, 50ms, 50ms, 50ms, 50ms},
                 .scales = {speck_scale, 1.2, 0.9, 1.1, 0.95, 1},
                 .callback = [opening = ui.blocker().hold(*this)] { opening.cancel(); }});
}

void popup::open_with(tween arrival) {
  // This overwrites on_complete, so one set by the caller would be lost.
  arrival.on_complete = [opening = ui.blocker().hold(*this)] { opening.cancel(); };
  transition = tween_from(std::move(arrival));
}

void popup::close_popup(bool silent) {
  // A second call stops here, so the sound, the fade and the removal happen once.
  if (std::exchange(disabled, true)) return;
  if (!silent) app.sounds.play_sound(sound_id::hide_popup);
  ui.blocker().hold(*this);
  transition = tween_to({.time = fade_time, .scale = 0.75, .alpha = 0, .on_complete = [this] {
                           ui.popups().remove(*this);
                         }});
  // Called as the fade starts, while the popup is still in the stack.
  ui.on_popup_closing();
}

bool popup::is_in_front() const {
  // A closing popup stays in the stack until it has faded, so being on top is not enough.
  return !disabled && ui.popups().top() == this;
}

// Needs a close button; a popup built without one must override this.
void popup::go_back() {
  button_close->press_silently();
}

ref<ui_button> popup::new_button(button_params params) {
  return add<ui_button>(ui, this, std::move(params));
}

void popup::add_close_button(point at, double scale) {
  button_close =
      new_button({.name = button_kind::close, .at = at, .scale = scale, .action = [this] {
                    close_popup();
                    on_close();
                  }});
}

void popup::add_title(std::string title, double title_y, double max_width) {
  add_label(*this, std::move(title),
            {.at = {0, title_y}, .style = text_style::title, .max_width = max_width});
}

void popup::add_wide_board(std::string title, double max_title_width) {
  add_ui_image(*this, "pop_up_levels", {293, 222});
  add_close_button({145, -110});
  add_title(std::move(title), -85, max_title_width);
}

void popup::add_touch_area(std::function<void(point)> on_first_touch) {
  const auto area = add_rectangle(platform.screen().actual().size());
  area->alpha = 0;
  // The area is invisible at alpha 0, and this lets it take touches all the same.
  area->hit_testable = true;
  area->on_touch([this, on_first_touch = std::move(on_first_touch)](const touch_event& touch) {
    if (touch.phase == touch_phase::began && take_click()) on_first_touch(touch.position);
    return true;
  });
}

void popup::pay_reward(int coins) {
  ui.coin_counter().add_coins(coins);
  app.sounds.play_sound(sound_id::daily_popup_coins);
  platform.particles().start_emitter(reward_burst::coins);
}

}  // namespace zumbelo
