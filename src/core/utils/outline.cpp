#include "core/utils/outline.hpp"

#include "platform/display/group.hpp"

namespace zumbelo {

outline polygon2outline(const std::vector<point>& points) {
  outline flat;
  for (const point& p : points) flat.insert(flat.end(), {p.x, p.y});
  return flat;
}

std::vector<point> outline2polygon(const outline& flat) {
  std::vector<point> points;
  for (std::size_t i = 0; i + 1 < flat.size(); i += 2) points.emplace_back(flat[i], flat[i + 1]);
  return points;
}

ref<line> draw_outline(group& parent, const outline& flat) {
  return parent.add<line>(outline2polygon(flat));
}

}  // namespace zumbelo
