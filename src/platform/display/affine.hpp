#pragma once

#include "platform/units.hpp"

namespace zumbelo {

/// A map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns clockwise, then moves.
  static affine placing(point position, double degrees, double scale_x, double scale_y);
  /// The same, with the point `pivot` of the thing placed, rather than its origin, at `position`.
  static affine placing(point position, double degrees, double scale_x, double scale_y,
                        point pivot);

  /// Takes one upright rectangle to another.
  static affine stretching(const bounds& from, const bounds& to) {
    const double x = to.width() / from.width();
    const double y = to.height() / from.height();
    return {x, 0, 0, y, to.left - from.left * x, to.top - from.top * y};
  }

  point operator*(point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// `inner` first, then this.
  affine operator*(const affine& inner) const {
    const point origin = *this * point{inner.tx, inner.ty};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
  }

  /// The upright rectangle around the mapped one.
  bounds operator*(const bounds& box) const;

  bool is_upright() const { return b == 0 && c == 0; }
  /// False when a scale of 0 has flattened the plane.
  bool is_invertible() const { return a * d != b * c; }
  /// The identity when there is no inverse.
  affine inverse() const;
};

}  // namespace zumbelo
