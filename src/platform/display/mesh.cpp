/*
 * Builds the triangle lists that figures are drawn from. An outline is first split into triangles,
 * which `add_area` colours, slicing them where a gradient starts and ends. `add_band` works from
 * the path itself, pushing each corner in or out along its mitre to make strokes and soft edges.
 * Both append to the caller's mesh, so the order of calls is the order of the triangles.
 */
#include "platform/display/mesh.hpp"

#include <algorithm>
#include <cmath>

#include "platform/geometry.hpp"

namespace zumbelo {
namespace {

double cross(point a, point b) {
  return a.x * b.y - a.y * b.x;
}

/// The part of a convex outline between two heights.
void cut_to_heights(std::vector<point>& outline, double top, double bottom) {
  // Side 1 keeps what lies at or below `top` on the screen, side -1 what lies at or above
  // `bottom`. The second pass cuts what the first has left.
  for (const auto& [limit, side] : {std::pair{top, 1.0}, std::pair{bottom, -1.0}}) {
    std::vector<point> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const point from = outline[i];
      const point to = outline[(i + 1) % outline.size()];
      const bool from_inside = (from.y - limit) * side >= 0;
      if (from_inside) kept.push_back(from);
      // Past this line the ends lie on different sides, so their heights differ and the division
      // below cannot be by zero.
      if (from_inside == ((to.y - limit) * side >= 0)) continue;
      // From the upper end, so that two triangles with this edge meet in the very same point.
      const auto [upper, lower] = from.y < to.y ? std::pair{from, to} : std::pair{to, from};
      // An edge from (0, 0) to (10, 20) cut at 5 is a quarter of the way down, at x 2.5.
      kept.emplace_back(std::lerp(upper.x, lower.x, (limit - upper.y) / (lower.y - upper.y)),
                        limit);
    }
    outline = std::move(kept);
  }
}

// An edge running right gives (0, -1), which is up and so outside on a clockwise path. An edge of
// no length gives zero.
point outward_normal(point from, point to) {
  const double length = distance(from, to);
  return length > 0 ? point{to.y - from.y, from.x - to.x} * (1 / length) : point{};
}

/// Where a corner of the path goes when the path is moved outwards by 1.
point mitre(std::span<const point> path, bool closed, std::size_t i) {
  const std::size_t count = path.size();
  const point before = outward_normal(path[(i + count - 1) % count], path[i]);
  const point after = outward_normal(path[i], path[(i + 1) % count]);
  if (!closed && (i == 0 || i == count - 1)) return i == 0 ? after : before;
  // A right angle gives a length of about 1.41, a straight run 1. The floor of 0.25 avoids
  // dividing by zero where the path turns back on itself, and holds spikes to about 2.83.
  return (before + after) * (1 / std::max(0.25, 1 + before.x * after.x + before.y * after.y));
}

}  // namespace

// Cuts off one ear after another: a corner that points outwards and holds no other.
std::vector<point> triangulate(std::vector<point> outline) {
  // Twice the signed area. Its sign tells which way the outline winds, so the ear test works for
  // both.
  double winding = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    winding += cross(outline[i], outline[(i + 1) % outline.size()]);
  }

  std::vector<point> triangles;
  for (std::size_t i = 0, misses = 0; outline.size() >= 3; i = (i + 1) % outline.size()) {
    const std::size_t count = outline.size();
    const std::array ear{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
    const bool is_ear =
        cross(ear[1] - ear[0], ear[2] - ear[1]) * winding >= 0 &&
        std::ranges::none_of(outline, [&](point other) {
          // Compares positions, so a point repeated elsewhere in the outline does not block an ear
          // at the same place.
          return std::ranges::count(ear, other) == 0 && point_in_polygon(other, ear);
        });
    // An outline that crosses itself may have no ear at all.
    if (!is_ear && ++misses < count) continue;
    // Also reached after a full round of misses: the corner at hand is cut regardless, so the
    // outline shrinks and the loop ends.
    triangles.insert(triangles.end(), ear.begin(), ear.end());
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
  return triangles;
}

color shade_at(double y, color fill, const gradient& shading, const bounds& box) {
  const double height = (y - box.top) / box.height();
  const double span = shading.to_y - shading.from_y;
  // A gradient of no height gives its `to` colour throughout. One that runs upwards works too, as
  // both differences are negative.
  const double t = span == 0 ? 1 : std::clamp((height - shading.from_y) / span, 0.0, 1.0);
  const auto mix = [&](double color::*part) {
    return fill.*part * std::lerp(shading.from.*part, shading.to.*part, t);
  };
  return {mix(&color::r), mix(&color::g), mix(&color::b), mix(&color::a)};
}

void add_area(mesh& into, std::span<const point> triangles, color fill,
              const std::optional<gradient>& shading, const bounds& box) {
  if (!shading) {
    for (const point corner : triangles) into.push_back({corner, fill});
    return;
  }
  const double from_y = box.top + shading->from_y * box.height();
  const double to_y = box.top + shading->to_y * box.height();
  const auto shaded = [&](point at) {
    return colored_point{at, shade_at(at.y, fill, *shading, box)};
  };

  // Colours blend evenly across a triangle, so none may reach over an end of the gradient.
  const std::array heights{box.top - 1, std::min(from_y, to_y), std::max(from_y, to_y),
                           box.bottom + 1};
  // The heights make three bands: before, within and after the gradient. A box from 0 to 100 with
  // a gradient from 0.25 to 0.75 is cut at 25 and 75.
  for (std::size_t first = 0; first < triangles.size(); first += 3) {
    for (std::size_t band = 0; band + 1 < heights.size(); ++band) {
      std::vector<point> piece{triangles[first], triangles[first + 1], triangles[first + 2]};
      cut_to_heights(piece, heights[band], heights[band + 1]);
      for (std::size_t i = 2; i < piece.size(); ++i) {
        // A triangle that merely touches a band leaves a flat piece with no area.
        if (cross(piece[i - 1] - piece[0], piece[i] - piece[0]) == 0) continue;
        into.insert(into.end(), {shaded(piece[0]), shaded(piece[i - 1]), shaded(piece[i])});
      }
    }
  }
}

void add_band(mesh& into, std::span<const point> path, bool closed, band_edge from, band_edge to) {
  const auto corner = [&](std::size_t i, const band_edge& edge) {
    i %= path.size();
    return colored_point{path[i] + mitre(path, closed, i) * edge.offset, edge.tint};
  };
  // A closed path has an edge back to its start, an open one does not. Adding on the left keeps an
  // empty path from wrapping below zero.
  for (std::size_t i = 0; i + (closed ? 0 : 1) < path.size(); ++i) {
    into.insert(into.end(), {corner(i, from), corner(i, to), corner(i + 1, from),
                             corner(i + 1, from), corner(i, to), corner(i + 1, to)});
  }
}

}  // namespace zumbelo
