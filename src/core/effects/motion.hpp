#pragma once

#include "core/effects/step_sequence.hpp"

// Further effects in the manner of `bounce`; `stop_effect` ends each where it is.

namespace zumbelo {

struct bouncexy_params {
  std::string name = "bouncexy";
  std::vector<milliseconds> times;
  std::vector<double> offsets_x;
  std::vector<double> offsets_y;
  /// The offsets are positions, not distances from where each step starts.
  bool fixed = false;
  std::vector<easing> easings;
  std::vector<std::function<void()>> step_callbacks;
  bool loop = false;
  std::function<void()> callback;
};

/// Shows the object and moves it step by step.
void bouncexy(display_object& object, bouncexy_params params);

struct bounce_alpha_params {
  std::string name = "bounce_alpha";
  std::vector<milliseconds> times;
  std::vector<double> values;
  std::vector<easing> easings;
  std::vector<std::function<void()>> step_callbacks;
  bool loop = false;
  std::function<void()> callback;
};

/// Shows the object and takes its opacity through a list of values.
void bounce_alpha(display_object& object, bounce_alpha_params params);

struct arc_params {
  std::string tag = "arc_transition";
  milliseconds time = 1s;
  double radius = 100;
  double flatten_by = 1;
  std::function<void()> callback;
};

/// Throws the object twice the radius to the right. Answers the name that stops it.
std::string arc_transition(display_object& object, arc_params params = {});

/// Two pulses on the object's `transition`, the second a little stronger.
void hint_bounce(display_object& object, double base_scale = 1, std::function<void()> callback = {},
                 double strength = 1, milliseconds delay = 0ms);

}  // namespace zumbelo
