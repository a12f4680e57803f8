/*
 * Builds the maps that place objects, and carries rectangles and points through them and back.
 */
#include "platform/display/affine.hpp"

#include <cmath>
#include <numbers>

namespace zumbelo {

affine affine::placing(point position, double degrees, double scale_x, double scale_y) {
  // Only an exact 0 comes here; 360 degrees leaves a tiny sine, so `is_upright` is then false.
  if (degrees == 0) return {scale_x, 0, 0, scale_y, position.x, position.y};
  const double sine = std::sin(degrees * (std::numbers::pi / 180));
  const double cosine = std::cos(degrees * (std::numbers::pi / 180));
  return {cosine * scale_x, sine * scale_x, -sine * scale_y,
          cosine * scale_y, position.x,     position.y};
}

affine affine::placing(point position, double degrees, double scale_x, double scale_y,
                       point pivot) {
  affine placed = placing(position, degrees, scale_x, scale_y);
  // With position 10, scale 2 and pivot 3, tx becomes 10 - 6 = 4, and the pivot lands on 4 + 2 * 3
  // = 10.
  const point origin = placed * (pivot * -1);
  placed.tx = origin.x;
  placed.ty = origin.y;
  return placed;
}

bounds affine::operator*(const bounds& box) const {
  // Absolute values keep the size positive under turns and flips: 4 by 2 turned by 90 degrees
  // becomes 2 by 4.
  return bounds::around(*this * box.centre(),
                        {std::abs(a) * box.width() + std::abs(c) * box.height(),
                         std::abs(b) * box.width() + std::abs(d) * box.height()});
}

affine affine::inverse() const {
  if (!is_invertible()) return {};
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace zumbelo
