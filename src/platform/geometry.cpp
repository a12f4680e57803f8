/*
 * Plane geometry on points, with angles in degrees and y pointing down.
 */
#include "platform/geometry.hpp"

#include <cmath>

namespace zumbelo {

double distance(point a, point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

double angle_between(point from, point to) {
  // atan2 gives negative angles for the upper half: straight up is -90, which becomes 270.
  return std::fmod(to_degrees(std::atan2(to.y - from.y, to.x - from.x)) + 360, 360);
}

point rotated(point p, double degrees) {
  const double cos = std::cos(to_radians(degrees));
  const double sin = std::sin(to_radians(degrees));
  return {p.x * cos - p.y * sin, p.x * sin + p.y * cos};
}

bool point_in_polygon(point p, std::span<const point> outline) {
  bool inside = false;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const point a = outline[i];
    const point b = outline[(i + 1) % outline.size()];
    // One end counts as above and the other does not, so a shared corner is crossed once and a
    // level edge never reaches the division.
    const bool spans_height = (a.y > p.y) != (b.y > p.y);
    if (spans_height && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

bool point_in_circle(point p, point centre, double radius) {
  return distance(p, centre) < radius;
}

}  // namespace zumbelo
