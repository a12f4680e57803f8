#pragma once

#include <cstdint>
#include <map>

#include "platform/input/touch_event.hpp"
#include "platform/runtime.hpp"

union SDL_Event;

namespace zumbelo {

/// Makes a desktop feel like a phone: the left mouse button is a finger, the right one holds a
/// second finger where it was pressed, Esc is the back key, and minimising suspends.
class desktop_input {
 public:
  explicit desktop_input(runtime& platform);

  /// Posts whatever has happened to the window.
  void poll();

  bool is_suspended() const { return suspended_; }
  /// Tells the game that it is suspended, and sleeps until it is resumed or closed.
  void wait_for_resume();

 private:
  void translate(const SDL_Event& event);
  void mouse_button(const SDL_Event& event);
  void finger(const SDL_Event& event, touch_phase phase);
  void key(const SDL_Event& event);
  void window_change(const SDL_Event& event);
  void set_suspended(bool suspended);

  runtime& platform_;
  point right_button_at_;
  /// The system's ids of the real fingers that are down, and ours.
  std::map<std::int64_t, int> fingers_;
  int next_finger_id_;
  bool suspended_ = false;
};

}  // namespace zumbelo
