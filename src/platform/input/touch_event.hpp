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

/// Answers true to consume the touch.
using touch_listener = std::function<bool(const touch_event&)>;

}  // namespace zumbelo
