/*
 * Gives display objects their touch behaviour: an action as the finger comes down, or a drag until
 * it lifts. A drag takes the input focus, then listens to the object's touches until the release.
 */
#include "garage/touches.hpp"

#include "platform/display/group.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

handle on_finger_down(display_object& target, std::function<void()> action) {
  return target.on_touch([action = std::move(action)](const touch_event& touch) {
    if (touch.phase == touch_phase::began) action();
    return true;
  });
}

void start_drag(display_object& object, const touch_event& touch, drag_options options) {
  object.platform.input().set_focus(object);
  object.set_position(touch.position + options.offset);

  // The callback must cancel the very handle that its own registration returns, so both share it.
  const auto listener = std::make_shared<handle>();
  *listener =
      object.on_touch([&object, listener, options = std::move(options)](const touch_event& next) {
        object.set_position(next.position + options.offset);
        if (options.on_move) options.on_move(next.position);
        if (next.is_release()) {
          listener->cancel();
          options.on_drop(next.position);
        }
        return true;
      });
}

void move_in_place(const ref<display_object>& object, group& parent) {
  // The place is converted before the insertion, while the object still has its old parent to
  // measure from.
  object->set_position(parent.content_to_local(object->local_to_content()));
  parent.insert(object);
}

}  // namespace zumbelo
