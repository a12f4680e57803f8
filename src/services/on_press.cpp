/*
 * Turns touches on a display object into button presses. The handler keeps references to the
 * button and the flag, and reads the flag anew at each touch.
 */
#include "services/on_press.hpp"

#include "platform/display/display_object.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {

void on_press(display_object& button, const bool& enabled, std::function<void()> action) {
  button.on_touch([&button, &enabled, action = std::move(action)](const touch_event& event) {
    if (!enabled) return true;
    if (event.phase == touch_phase::began) button.platform.input().set_focus(button, event.id);
    if (event.is_release() && button.content_bounds().contains(event.position)) action();
    return true;
  });
}

}  // namespace zumbelo
