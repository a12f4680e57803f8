#pragma once

#include <functional>
#include <optional>

#include "platform/time/easing.hpp"
#include "platform/units.hpp"

namespace zumbelo {

/// A change of an object's properties over time, written as `{.time = 250ms, .alpha = 0}`.
/// The start values are read when the delay ends; a time of 0 or less completes in the next frame.
struct tween {
  milliseconds time = 500ms;
  milliseconds delay = 0ms;

  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> rotation;
  /// Both axes; `scale_x` and `scale_y` override it.
  std::optional<double> scale;
  std::optional<double> scale_x;
  std::optional<double> scale_y;
  std::optional<double> alpha;

  easing ease = easing::linear;
  /// How often it runs, each time from the same start values; may be `forever`.
  int iterations = 1;
  /// The values are added to the start values.
  bool delta = false;

  std::function<void()> on_start;
  std::function<void()> on_complete;
};

}  // namespace zumbelo
