#pragma once

#include <numbers>
#include <span>

#include "platform/units.hpp"

namespace zumbelo {

constexpr double to_radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

constexpr double to_degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

double distance(point a, point b);

/// The direction from one point to another: 0 to below 360 degrees, clockwise from the x axis.
double angle_between(point from, point to);

/// Turned clockwise around the origin.
point rotated(point p, double degrees);

/// By the even-odd rule, so the outline may be concave.
bool point_in_polygon(point p, std::span<const point> outline);

/// A point on the rim is outside.
bool point_in_circle(point p, point centre, double radius);

}  // namespace zumbelo
