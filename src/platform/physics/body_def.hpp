#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/units.hpp"

// Shapes are in content units around the object's (x, y), whatever its anchor and its scale.

namespace zumbelo {

/// The object's own unscaled bounds.
struct object_box {};

struct box_shape {
  extent size;
  point centre;
};

struct circle_shape {
  double radius = 0;
};

/// Convex, of 3 to 8 corners in either winding. One without any area is left out.
struct polygon_shape {
  std::vector<point> corners;
};

using fixture_shape = std::variant<object_box, box_shape, circle_shape, polygon_shape>;

struct collision_filter {
  std::uint16_t category_bits = 1;
  std::uint16_t mask_bits = 0xffff;
  /// Fixtures with the same negative group never collide.
  std::int16_t group_index = 0;
};

struct fixture_def {
  fixture_shape shape;
  /// 0 counts as very light, because a moving body needs some mass.
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
  bool is_sensor = false;
  collision_filter filter;
};

/// What a body is to the game: a value of the game's own enum, or nothing.
class body_tag {
 public:
  body_tag() = default;
  template <class Enum>
  requires std::is_enum_v<Enum> body_tag(Enum value) : value_(static_cast<int>(value)) {}

  bool operator==(const body_tag&) const = default;

 private:
  std::optional<int> value_;
};

enum class body_motion { fixed, dynamic };

struct body_def {
  body_motion motion = body_motion::dynamic;
  body_tag type;
  std::vector<fixture_def> fixtures{fixture_def{}};
};

}  // namespace zumbelo
