#pragma once

#include <functional>

#include "platform/display/display_object.hpp"

namespace zumbelo {

/// Acts as a finger comes down, which suits small children, and consumes every phase.
handle on_finger_down(display_object& target, std::function<void()> action);

struct drag_options {
  /// From the finger to the object.
  point offset;
  /// Both get the finger's position, after the object has followed it.
  std::function<void(point)> on_move;
  std::function<void(point)> on_drop;
};

/// Makes an object follow the finger that is down, until it lifts. The object's parent lies at the
/// content's origin.
void start_drag(display_object& object, const touch_event& touch, drag_options options);

/// Moves an object to another group, and leaves it where it is on the screen.
void move_in_place(const ref<display_object>& object, group& parent);

}  // namespace zumbelo
