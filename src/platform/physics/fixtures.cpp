/*
 * Builds Box2D fixtures from a body definition. For each entry `shape_maker` is visited with the
 * wanted shape: an object's box becomes a plain box, a box becomes a polygon, and a polygon is
 * checked before Box2D sees it. Shapes that come back null are passed over.
 */
#include "platform/physics/fixtures.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <stdexcept>

#include "platform/display/display_object.hpp"
#include "platform/physics/physics_units.hpp"

namespace zumbelo {
namespace {

// Without any mass, a body welded to another one pins it in mid-air.
constexpr double least_density = 0.01;

// Tries triangles from the first corner. The cross product is positive for one winding and
// negative for the other, but both orders of each pair are tried, so either winding passes. The
// threshold is 4 * 0.005 * 0.005 = 0.0001 square metres. An empty list never reaches `front`.
bool has_area(const std::vector<b2Vec2>& corners) {
  constexpr float least_area = 4 * b2_linearSlop * b2_linearSlop;
  for (const b2Vec2& b : corners) {
    for (const b2Vec2& c : corners) {
      if (b2Cross(b - corners.front(), c - corners.front()) / 2 > least_area) return true;
    }
  }
  return false;
}

/// Makes Box2D's shapes; null for one so flat that Box2D would abort on it.
struct shape_maker {
  const display_object& object;

  std::unique_ptr<b2Shape> operator()(const circle_shape& circle) const {
    auto made = std::make_unique<b2CircleShape>();
    made->m_radius = std::max(to_metres(circle.radius), b2_linearSlop);
    return made;
  }

  std::unique_ptr<b2Shape> operator()(const polygon_shape& polygon) const {
    // Counts the corners as given, before near duplicates are merged.
    if (polygon.corners.size() > b2_maxPolygonVertices) {
      throw std::invalid_argument("A body's polygon has more than 8 corners");
    }
    std::vector<b2Vec2> corners;
    for (const point corner : polygon.corners) {
      const b2Vec2 next = to_metres(corner);
      const auto is_near = [&](b2Vec2 kept) { return b2Distance(kept, next) < b2_linearSlop; };
      // Corners within 0.005 m, or 0.15 units, of a kept one are merged. A box of 30 by 0.1 units
      // thus shrinks to two corners and has no area.
      if (std::ranges::none_of(corners, is_near)) corners.push_back(next);
    }
    if (!has_area(corners)) return nullptr;
    auto made = std::make_unique<b2PolygonShape>();
    made->Set(corners.data(), static_cast<int>(corners.size()));
    return made;
  }

  std::unique_ptr<b2Shape> operator()(const box_shape& box) const {
    const auto [left, top, right, bottom] = bounds::around(box.centre, box.size);
    return (*this)(polygon_shape{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}});
  }

  std::unique_ptr<b2Shape> operator()(object_box /*unused*/) const {
    const bounds own = object.local_bounds().value_or(bounds{});
    const affine placed = object.to_parent();
    // The pivot is the local point that lands on the object's x and y. With bounds from 0 to 40
    // and a pivot at 10, the box is centred at 20 - 10 = 10. A transform without an inverse, as at
    // scale 0, uses the local origin instead.
    const point pivot = placed.is_invertible() ? placed.inverse() * object.position() : point{};
    return (*this)(box_shape{own.size(), own.centre() - pivot});
  }
};

}  // namespace

void add_fixtures(b2Body& target, const body_def& def, const display_object& object) {
  for (std::size_t index = 0; index < def.fixtures.size(); ++index) {
    const fixture_def& wanted = def.fixtures[index];
    const auto shape = std::visit(shape_maker{object}, wanted.shape);
    if (!shape) continue;

    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = to_float(std::max(wanted.density, least_density));
    fixture.friction = to_float(std::max(wanted.friction, 0.0));
    fixture.restitution = to_float(wanted.bounce);
    fixture.isSensor = wanted.is_sensor;
    fixture.filter.categoryBits = wanted.filter.category_bits;
    fixture.filter.maskBits = wanted.filter.mask_bits;
    fixture.filter.groupIndex = wanted.filter.group_index;
    // The index counts skipped shapes too: if entry 0 is flat, the next fixture still carries 1.
    fixture.userData.pointer = index;
    // Box2D clones the shape, so `shape` may be freed at the end of the loop.
    target.CreateFixture(&fixture);
  }
}

}  // namespace zumbelo
