#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "platform/units.hpp"

namespace zumbelo {

inline constexpr double units_per_metre = 30;

/// Box2D aborts on a NaN, so every number of the game passes through here.
inline float to_float(double value) {
  const auto narrow = static_cast<float>(value);
  return std::isfinite(narrow) ? narrow : 0;
}

inline b2Vec2 to_vector(point p) {
  return {to_float(p.x), to_float(p.y)};
}

inline float to_metres(double length) {
  return to_float(length / units_per_metre);
}

inline b2Vec2 to_metres(point p) {
  return {to_metres(p.x), to_metres(p.y)};
}

inline point to_units(b2Vec2 v) {
  return {v.x * units_per_metre, v.y * units_per_metre};
}

}  // namespace zumbelo
