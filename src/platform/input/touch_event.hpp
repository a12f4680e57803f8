#pragma once

#include <functional>

#include "platform/units.hpp"

namespace zumbelo {

enum class touch_phase { began, moved, ended, cancelled };

/// One finger, in content coordinates.
struct touch_event {
  touch_phase phase = touch_phase::began;
  point position;
  /// Where this finger came down.
  point start;
  int id = 1;

  bool is_release() const { return phase == touch_phase::ended || phase == touch_phase::cancelled; }
};

/// Raised on the event bus once a finger has lifted or been cancelled, after its last touch was
/// delivered, whoever took that touch.
struct finger_lifted_event {
  int id = 1;
};

/// Answers true to consume the touch.
using touch_listener = std::function<bool(const touch_event&)>;

}  // namespace zumbelo
