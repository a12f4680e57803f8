#pragma once

namespace zumbelo {

enum class easing {
  linear,
  in_sine,
  out_sine,
  in_out_sine,
  in_quad,
  out_quad,
  in_out_quad,
  in_cubic,
  out_cubic,
  in_out_cubic,
  in_back,
  out_back,
  in_out_back,
  out_elastic,
  /// There in the first half of the time and back in the second.
  continuous_loop,
};

/// How far a tween has come when the fraction `t` of its time has passed.
double eased(easing curve, double t);

}  // namespace zumbelo
