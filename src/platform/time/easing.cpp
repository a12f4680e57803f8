/*
 * Maps progress t, from 0 to 1, to an eased value. The sine, quad, cubic and back families write
 * out just their ease-in shape, and out() and in_out() mirror it for the rest.
 */
#include "platform/time/easing.hpp"

#include <cmath>
#include <numbers>

namespace zumbelo {
namespace {

using std::numbers::pi;
using curve_in = double (*)(double);

// clang-format off
double sine(double t) { return 1 - std::cos(t * pi / 2); }
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
// Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
double back(double t) { return t * t * (2.70158 * t - 1.70158); }
// clang-format on

double out(curve_in in, double t) {
  return 1 - in(1 - t);
}

// With quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
double in_out(curve_in in, double t) {
  return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

double eased(easing curve, double t) {
  // Pins the end exactly; out_elastic would come to about 1.0005 at t = 1.
  if (t >= 1) return curve == easing::continuous_loop ? 0 : 1;
  // clang-format off
  switch (curve) {
    case easing::linear: return t;
    case easing::in_sine: return sine(t);
    case easing::out_sine: return out(sine, t);
    case easing::in_out_sine: return in_out(sine, t);
    case easing::in_quad: return quad(t);
    case easing::out_quad: return out(quad, t);
    case easing::in_out_quad: return in_out(quad, t);
    case easing::in_cubic: return cubic(t);
    case easing::out_cubic: return out(cubic, t);
    case easing::in_out_cubic: return in_out(cubic, t);
    case easing::in_back: return back(t);
    case easing::out_back: return out(back, t);
    case easing::in_out_back: return in_out(back, t);
    // Swings with a period of 0.3 while fading: t = 0.3 gives 1 - 0.125 = 0.875.
    case easing::out_elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3);
    case easing::continuous_loop: return 1 - std::abs(2 * t - 1);
  }
  // clang-format on
  return t;
}

}  // namespace zumbelo
