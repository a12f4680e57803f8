#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <type_traits>

namespace zumbelo {

using namespace std::chrono_literals;

/// Game time. Literals such as `250ms` and `2s` convert to it.
using milliseconds = std::chrono::duration<double, std::milli>;

inline constexpr int frames_per_second = 60;
inline constexpr milliseconds frame_time{1000.0 / frames_per_second};

/// A repeat count that never runs out.
inline constexpr int forever = -1;

/// Keeps a display object's memory valid. Using an object after its `destroy` is harmless.
template <class T>
using ref = std::shared_ptr<T>;

template <class T>
concept number = std::is_arithmetic_v<T>;

/// A position or offset in content units, y downwards.
struct point {
  double x = 0;
  double y = 0;

  constexpr point() = default;
  constexpr point(number auto x_value, number auto y_value) : x(x_value), y(y_value) {}

  constexpr point operator+(point other) const { return {x + other.x, y + other.y}; }
  constexpr point operator-(point other) const { return {x - other.x, y - other.y}; }
  constexpr point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const point&) const = default;
};

struct extent {
  double width = 0;
  double height = 0;

  constexpr extent() = default;
  constexpr extent(number auto w, number auto h) : width(w), height(h) {}

  constexpr extent operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const extent&) const = default;
};

/// An upright rectangle.
struct bounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr bounds around(point centre, extent size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr extent size() const { return {width(), height()}; }
  constexpr point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool contains(point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  constexpr bool is_empty() const { return !(left < right && top < bottom); }

  /// Around both.
  constexpr bounds joined(const bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  /// What lies in both; it may be empty.
  constexpr bounds overlap(const bounds& other) const {
    return {std::max(other.left, left), std::max(other.top, top), std::min(other.right, right),
            std::min(other.bottom, bottom)};
  }
};

/// All of a picture, in shares of its width and height.
inline constexpr bounds whole_picture{0, 0, 1, 1};

/// Components from 0 to 1, not premultiplied.
struct color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  constexpr bool operator==(const color&) const = default;
};

/// A corner of a triangle of plain colour.
struct colored_point {
  point at;
  color tint;
};

/// A colour from components of 0 to 255 and an opacity of 0 to 1.
constexpr color rgb(double r, double g, double b, double alpha = 1) {
  return {r / 255, g / 255, b / 255, alpha};
}

inline constexpr color white{1, 1, 1};
inline constexpr color black{0, 0, 0};

}  // namespace zumbelo
