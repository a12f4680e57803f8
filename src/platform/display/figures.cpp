/*
 * Turns shapes into coloured triangles and hands them to the painter. Boxes and circles share one
 * path, which fills a rounded outline and then strokes it, so that the stroke lies on top. Their
 * outlines are made anew at each draw, since the pixel density sets the corner steps and the width
 * of the soft edges. Polygon fills are kept instead: a single polygon's until its colours change,
 * a set's from the moment an outline is added.
 */
#include "platform/display/figures.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/mesh.hpp"
#include "platform/geometry.hpp"

namespace zumbelo {
namespace {

// Keeps red, green and blue, so that a band fading to this colour changes in alpha alone.
color clear(color tint) {
  tint.a = 0;
  return tint;
}

std::optional<bounds> bounds_of(const std::vector<point>& points) {
  std::optional<bounds> all;
  for (const point each : points) {
    const bounds spot = bounds::around(each, {});
    all = all ? all->joined(spot) : spot;
  }
  return all;
}

/// Clockwise, with corners as round as the pixels can show.
std::vector<point> rounded_outline(const bounds& box, double radius, double pixels_per_unit) {
  // Steps per corner grow with the root of the radius in pixels: 16 pixels give 8 steps, or 9
  // points. A radius of 0 gives one point per corner.
  const int steps =
      radius > 0 ? static_cast<int>(std::clamp(std::sqrt(radius * pixels_per_unit) * 2, 3.0, 32.0))
                 : 0;
  const std::array<point, 4> centres{{{box.left + radius, box.top + radius},
                                      {box.right - radius, box.top + radius},
                                      {box.right - radius, box.bottom - radius},
                                      {box.left + radius, box.bottom - radius}}};
  std::vector<point> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const double turn = 90 * (corner + 1.0 * i / std::max(steps, 1));
      const point next = centres.at(corner) + rotated({-radius, 0}, turn);
      // Where the radius is half a side, one arc ends where the next begins. A repeated point
      // would make an edge of no length, which has no normal for `add_band`.
      const bool is_new = outline.empty() || (distance(next, outline.back()) > 1e-6 &&
                                              distance(next, outline.front()) > 1e-6);
      if (is_new) outline.push_back(next);
    }
  }
  return outline;
}

}  // namespace

void figure::draw_box(painter& with, const bounds& box, double radius) const {
  if (!with.can_show(box)) return;
  // Keeps the corner centres from crossing over: a box of 10 by 4 with radius 8 gets radius 2.
  radius = std::min({radius, box.width() / 2, box.height() / 2});
  if (fill.a > 0) draw_box_fill(with, box, radius);
  if (stroke_width > 0)
    draw_stroke(with, rounded_outline(box, radius, with.pixels_per_unit()), true);
}

void figure::draw_box_fill(painter& with, const bounds& box, double radius) const {
  // Curves and slants fade out over one pixel. Upright edges stay hard, to leave no seam.
  const bool is_hard = radius <= 0 && with.is_upright();
  // The fade straddles the edge of the box. At 2 pixels per unit it is 0.5, so a width of 100 is
  // solid for 99.5 and fades out at 100.5.
  const double fade =
      is_hard ? 0 : std::min({1 / with.pixels_per_unit(), box.width() / 2, box.height() / 2});
  const bounds solid = bounds::around(box.centre(), {box.width() - fade, box.height() - fade});
  // Taking off half the fade keeps the arcs on the same centres as those of the box.
  const auto outline =
      rounded_outline(solid, std::max(radius - fade / 2, 0.0), with.pixels_per_unit());

  std::vector<point> fan;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    fan.insert(fan.end(), {outline[0], outline[i - 1], outline[i]});
  }
  mesh area;
  if (!is_hard) add_band(area, outline, true, {0, fill}, {fade, clear(fill)});
  // Runs before the fan joins the mesh, because `add_area` shades the fan itself. Shading
  // multiplies, so the clear edge keeps its alpha of 0.
  if (shading) {
    for (auto& [at, tint] : area) tint = shade_at(at.y, tint, *shading, box);
  }
  add_area(area, fan, fill, shading, box);
  with.draw_triangles(area, *this);
}

void figure::draw_stroke(painter& with, const std::vector<point>& path, bool closed) const {
  if (stroke_width <= 0 || path.size() < 2) return;
  const double pixel = 1 / with.pixels_per_unit();
  // Half of the solid core, with a pixel of fade on either side. Width 1 at 2 pixels per unit
  // gives 0.25, fading out at 0.75. Below one pixel the core vanishes and the fades remain.
  const double half = std::max(0.0, (stroke_width - pixel) / 2);
  mesh strip;
  add_band(strip, path, closed, {-half - pixel, clear(stroke)}, {-half, stroke});
  add_band(strip, path, closed, {-half, stroke}, {half, stroke});
  add_band(strip, path, closed, {half, stroke}, {half + pixel, clear(stroke)});
  with.draw_triangles(strip, *this);
}

void rectangle::draw(painter& with) const {
  draw_box(with, bounds::around({}, size), corner_radius);
}

std::optional<bounds> circle::local_bounds() const {
  return bounds{-radius, -radius, radius, radius};
}

bool circle::contains(point local) const {
  return point_in_circle(local, {}, radius);
}

void circle::draw(painter& with) const {
  draw_box(with, {-radius, -radius, radius, radius}, radius);
}

// `box_` reads `corners_`, not the emptied parameter, and so relies on `corners_` being declared
// first.
polygon::polygon(runtime& owner_platform, std::vector<point> corners)
    : figure(owner_platform), corners_(std::move(corners)), box_(bounds_of(corners_)) {}

bool polygon::contains(point local) const {
  return point_in_polygon(local, corners_);
}

void polygon::draw(painter& with) const {
  if (!box_ || !with.can_show(*box_)) return;
  // The corners stay as constructed, so fill and shading are all that can make the triangles
  // stale.
  if (area_.empty() || area_fill_ != fill || area_shading_ != shading) {
    area_.clear();
    area_fill_ = fill;
    area_shading_ = shading;
    add_area(area_, triangulate(corners_), fill, shading, *box_);
  }
  if (fill.a > 0) with.draw_triangles(area_, *this);
  draw_stroke(with, corners_, true);
}

void polygon_set::add(std::vector<point> corners, const std::optional<gradient>& shading) {
  const auto box = bounds_of(corners);
  // An outline without points or a fill that is not above 0 in alpha adds no piece.
  if (!box || !(fill.a > 0)) return;
  filled_area added{*box, {}};
  add_area(added.triangles, triangulate(std::move(corners)), fill, shading, *box);
  add_piece(std::move(added), *box);
}

void polygon_set::draw(painter& with) const {
  for (const filled_area& each : pieces()) {
    if (with.can_show(each.box)) with.draw_triangles(each.triangles, *this);
  }
}

line::line(runtime& owner_platform, std::vector<point> through)
    : figure(owner_platform), points(std::move(through)) {
  // A figure starts with width 0, at which `draw_stroke` draws nothing.
  stroke_width = 1;
}

std::optional<bounds> line::local_bounds() const {
  return bounds_of(points);
}

void line::draw(painter& with) const {
  draw_stroke(with, points, false);
}

}  // namespace zumbelo
