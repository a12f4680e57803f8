#pragma once

#include <map>
#include <set>
#include <variant>
#include <vector>

#include "platform/input/key_event.hpp"
#include "platform/input/touch_event.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

class display_object;

/// Queues touches, keys and system events, and delivers them at the start of the next frame.
class input {
 public:
  explicit input(runtime& platform) : platform_(platform) {}

  void post_touch(touch_phase phase, point position, int id = 1);
  void post(key_event key) { queue_.emplace_back(std::move(key)); }
  void post(system_event event) { queue_.emplace_back(event); }
  void deliver();

  /// While off, a finger that comes down beside another one is ignored until it lifts. Turning it
  /// off lets go of the fingers that are down, so that the next one is heard at once.
  void set_multitouch(bool on);
  /// While blocked, only objects that already have the focus hear touches.
  void set_blocked(bool blocked) { blocked_ = blocked; }

  /// Sends every touch to the object alone, until the focus is released or the last finger lifts.
  void set_focus(display_object& target);
  /// Sends one finger to the object alone, until the focus is released or that finger lifts.
  void set_focus(display_object& target, int finger_id);
  bool has_focus(const display_object& target) const;
  bool has_focus(const display_object& target, int finger_id) const;
  /// Takes every focus from this object.
  void release_focus(const display_object& target);
  void release_focus(int finger_id);
  /// Takes the stage's focus from whichever object has it; fingers keep their own.
  void clear_focus() { stage_focus_ = nullptr; }

 private:
  struct finger {
    point start;
    point last;
    display_object* focus = nullptr;
  };

  void handle(touch_event event);
  void handle(const key_event& key);
  void handle(system_event event);
  void route(const touch_event& event);
  void cancel_finger(int id);
  void let_go_of_fingers();
  display_object* focus_of(int finger_id) const;

  runtime& platform_;
  std::vector<std::variant<touch_event, key_event, system_event>> queue_;
  std::map<int, finger> fingers_;
  /// Fingers let go of while down, whose touches are not heard until they lift.
  std::set<int> let_go_;
  display_object* stage_focus_ = nullptr;
  bool multitouch_ = false;
  bool blocked_ = false;
};

}  // namespace zumbelo
