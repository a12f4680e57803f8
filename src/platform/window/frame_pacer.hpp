#pragma once

#include <algorithm>

#include "platform/units.hpp"

namespace zumbelo {

/// Turns real time into fixed steps, so that the game runs at one speed on every display.
class frame_pacer {
 public:
  /// After a longer stall the game slows down for a moment and does not leap ahead.
  static constexpr int most_steps_at_once = 4;

  /// How many steps are due now that more real time has passed.
  int steps_after(milliseconds elapsed) {
    owed_ += elapsed;
    const int due = std::max(0, static_cast<int>((owed_ + head_start) / frame_time));
    owed_ = due > most_steps_at_once ? 0ms : owed_ - due * frame_time;
    return std::min(due, most_steps_at_once);
  }

  milliseconds time_to_next_step() const { return frame_time - head_start - owed_; }

 private:
  // Without it, the jitter of a 60 Hz display would give now no step and now two.
  static constexpr milliseconds head_start = 2ms;

  milliseconds owed_{};
};

}  // namespace zumbelo
