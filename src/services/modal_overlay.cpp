/*
 * Finds the open overlay by asking the stage for the frontmost one. Each overlay listens for keys,
 * but takes the back key only while it is itself that one.
 */
#include "services/modal_overlay.hpp"

#include "core/back_key.hpp"
#include "core/utils/screen_helpers.hpp"
#include "platform/display/figures.hpp"

namespace zumbelo {

bool is_overlay_open(runtime& platform) {
  return platform.stage().frontmost<modal_overlay>() != nullptr;
}

modal_overlay::modal_overlay(context& owner) : base_object(owner) {
  listen<key_event>([this](const key_event& event) { return key(event); });
}

ref<rectangle> modal_overlay::add_backdrop(color fill) {
  auto backdrop = add_full_screen_rectangle(*this, fill);
  // The backdrop is placed in the overlay's own coordinates, so the overlay's position is taken
  // off to reach the screen's centre.
  backdrop->set_position(content_centre - position());
  backdrop->swallow_touches();
  backdrop->to_back();
  return backdrop;
}

bool modal_overlay::key(const key_event& event) {
  if (!is_back_key(platform.device(), event) || platform.stage().frontmost<modal_overlay>() != this)
    return false;
  // The other phases are consumed without a second call.
  if (event.phase == key_phase::down) on_back();
  return true;
}

}  // namespace zumbelo
