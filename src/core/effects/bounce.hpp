#pragma once

#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zumbelo {

struct bounce_params {
  /// A bounce ends the running one of its name. "transition" keeps it in the object's slot of
  /// that name, where it pauses with its owner and `cancel_transition` ends it.
  std::string name = "bounce";
  std::vector<milliseconds> times;
  /// One for each time; `scales_x` and `scales_y` replace it for their axis.
  std::vector<double> scales;
  std::vector<double> scales_x;
  std::vector<double> scales_y;
  /// Multiplies every x scale; -1 for a mirrored object.
  double flipped = 1;
  std::optional<double> start_scale_x;
  std::optional<double> start_scale_y;
  bool x_fixed = false;
  bool y_fixed = false;
  std::vector<easing> easings;
  /// Each runs between its step and the next, so never after the last.
  std::vector<std::function<void()>> step_callbacks;
  bool loop = false;
  /// Runs in the frame after the last step, unless the object has been destroyed.
  std::function<void()> callback;
};

/// Shows the object and squashes and stretches it through a list of scales.
void bounce(display_object& object, bounce_params params);

struct bounce_stop {
  std::string name = "bounce";
  double end_scale_x = 1;
  double end_scale_y = 1;
  std::function<void()> callback;
};

/// Ends a bounce without its callbacks, and sets the end scales even when none was running.
void stop_bounce(display_object& object, bounce_stop params = {});

}  // namespace zumbelo
