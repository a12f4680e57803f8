#pragma once

#include <span>
#include <vector>

#include "platform/render/painter.hpp"

namespace zumbelo {

/// Triangles of plain colour, three corners each.
using mesh = std::vector<colored_point>;

/// Three corners a triangle. The outline may be concave and wind either way.
std::vector<point> triangulate(std::vector<point> outline);

/// Adds the triangles in `fill`, times the gradient over the height of `box` where there is one.
void add_area(mesh& into, std::span<const point> triangles, color fill,
              const std::optional<gradient>& shading, const bounds& box);

/// One edge of a band: how far it lies to the outside of a clockwise path, and its colour.
struct band_edge {
  double offset;
  color tint;
};

/// Adds a strip that follows the path, blending from one edge to the other.
void add_band(mesh& into, std::span<const point> path, bool closed, band_edge from, band_edge to);

/// The fill times a gradient that spans `box`.
color shade_at(double y, color fill, const gradient& shading, const bounds& box);

}  // namespace zumbelo
