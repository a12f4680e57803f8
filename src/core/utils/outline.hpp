#pragma once

#include <vector>

#include "platform/display/figures.hpp"

namespace zumbelo {

/// Points as one flat list: x1, y1, x2, y2 and so on.
using outline = std::vector<double>;

outline polygon2outline(const std::vector<point>& points);
/// A last x without its y is dropped.
std::vector<point> outline2polygon(const outline& flat);
ref<line> draw_outline(group& parent, const outline& flat);

}  // namespace zumbelo
