#include "platform/render/occlusion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ranges>
#include <span>

namespace zumbelo {
namespace {

/// Rows are taken this many at a time. Narrower bands follow a slope more closely, but cut a
/// picture into more pieces.
constexpr int band_px = 16;
/// A piece is set up on the drawing thread, in about a microsecond, before the rasteriser's threads
/// shade any pixel; that costs about as much as shading this many, so a cut must hide that many for
/// each piece that it adds.
constexpr double pixels_a_piece = 1024;
/// How far inside an edge a pixel's centre must lie to be covered for sure, since the rasteriser
/// moves each corner to the nearest 256th of a pixel.
constexpr double margin_px = 1.0 / 64;

bool covers(const draw_call& call) {
  return call.state.blended == blending::replace;
}

point position_of(const vertex& corner) {
  return {corner.x, corner.y};
}

bool same_place(const vertex& one, const vertex& other) {
  return one.x == other.x && one.y == other.y;
}

double cross(point from, point to, point at) {
  const point along = to - from;
  const point off = at - from;
  return along.x * off.y - along.y * off.x;
}

/// From the leftmost to the rightmost point of a convex shape on the row at `y`.
std::optional<std::pair<double, double>> crossing(std::span<const point> corners, double y) {
  std::optional<std::pair<double, double>> found;
  const auto widen = [&](double x) {
    found =
        found ? std::pair{std::min(found->first, x), std::max(found->second, x)} : std::pair{x, x};
  };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const point from = corners[i];
    const point to = corners[(i + 1) % corners.size()];
    if (std::min(from.y, to.y) > y || std::max(from.y, to.y) < y) continue;
    if (from.y == to.y) {
      widen(from.x);
      widen(to.x);
    } else {
      widen(from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y));
    }
  }
  return found;
}

/// Two triangles that share an edge as one shape of four corners in order round it, if it is
/// convex; a quad of the painter is one.
std::optional<std::array<point, 4>> joined(const vertex* first, const vertex* second) {
  std::array<bool, 3> shared_first{};
  std::array<bool, 3> shared_second{};
  int shared = 0;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!same_place(first[i], second[j])) continue;
      shared_first[i] = shared_second[j] = true;
      ++shared;
    }
  }
  if (shared != 2) return std::nullopt;
  const auto lone = [](const vertex* corners, const std::array<bool, 3>& shared_ones) {
    return position_of(corners[std::ranges::find(shared_ones, false) - shared_ones.begin()]);
  };
  const point own = lone(first, shared_first);
  const point other = lone(second, shared_second);
  std::array<point, 2> edge;
  for (int i = 0, n = 0; i < 3; ++i) {
    if (shared_first[i]) edge[n++] = position_of(first[i]);
  }
  const bool apart = cross(edge[0], edge[1], own) * cross(edge[0], edge[1], other) < 0 &&
                     cross(own, other, edge[0]) * cross(own, other, edge[1]) < 0;
  if (!apart) return std::nullopt;
  return std::array{own, edge[0], other, edge[1]};
}

/// An upright rectangle whose corners' other values change evenly across it, as a quad of a
/// picture has them.
struct rectangle_corners {
  bounds box;
  /// At the top left, and the change from there to the right and down.
  std::array<float, 2> uv;
  std::array<double, 2> uv_across;
  std::array<double, 2> uv_down;
  pixel tint;

  vertex at(double x, double y) const {
    const double right = (x - box.left) / box.width();
    const double down = (y - box.top) / box.height();
    const auto value = [&](int i) {
      return static_cast<float>(uv[i] + right * uv_across[i] + down * uv_down[i]);
    };
    return {static_cast<float>(x), static_cast<float>(y), value(0), value(1), tint};
  }
};

/// The two triangles as such a rectangle, cut along a diagonal.
std::optional<rectangle_corners> rectangle_of(const vertex* corners) {
  const vertex& first = corners[0];
  bounds box{first.x, first.y, first.x, first.y};
  for (int i = 1; i < 6; ++i) {
    if (corners[i].tint != first.tint) return std::nullopt;
    box = box.joined({corners[i].x, corners[i].y, corners[i].x, corners[i].y});
  }
  if (box.is_empty()) return std::nullopt;
  // Each corner of the box, once it is found; every vertex must lie on one.
  std::array<const vertex*, 4> found{};
  for (int i = 0; i < 6; ++i) {
    const vertex& corner = corners[i];
    const bool is_left = corner.x == box.left;
    const bool is_top = corner.y == box.top;
    if ((!is_left && corner.x != box.right) || (!is_top && corner.y != box.bottom)) {
      return std::nullopt;
    }
    const vertex*& slot = found[(is_left ? 0 : 1) + (is_top ? 0 : 2)];
    if (slot && (slot->u != corner.u || slot->v != corner.v)) return std::nullopt;
    slot = &corner;
  }
  if (std::ranges::count(found, nullptr) > 0) return std::nullopt;
  // The triangles must share a diagonal, and so the rectangle; two that share a side overlap.
  const auto [top_left, top_right, bottom_left, bottom_right] = found;
  const auto shares = [&](const vertex* one, const vertex* other) {
    const auto has = [&](const vertex* triangle, const vertex* corner) {
      return std::ranges::any_of(std::span(triangle, 3),
                                 [&](const vertex& each) { return same_place(each, *corner); });
    };
    return has(corners, one) && has(corners, other) && has(corners + 3, one) &&
           has(corners + 3, other);
  };
  if (!shares(top_left, bottom_right) && !shares(top_right, bottom_left)) return std::nullopt;

  rectangle_corners made{.box = box, .uv = {top_left->u, top_left->v}, .tint = first.tint};
  made.uv_across = {0.0 + top_right->u - top_left->u, 0.0 + top_right->v - top_left->v};
  made.uv_down = {0.0 + bottom_left->u - top_left->u, 0.0 + bottom_left->v - top_left->v};
  // An uneven stretch would be drawn differently once cut.
  const vertex far = made.at(box.right, box.bottom);
  constexpr float evenness = 1e-5F;
  if (std::abs(far.u - bottom_right->u) > evenness ||
      std::abs(far.v - bottom_right->v) > evenness) {
    return std::nullopt;
  }
  return made;
}

void add_quad(std::vector<vertex>& into, const rectangle_corners& corners, const bounds& piece) {
  const vertex top_right = corners.at(piece.right, piece.top);
  const vertex bottom_left = corners.at(piece.left, piece.bottom);
  into.insert(into.end(), {corners.at(piece.left, piece.top), top_right, bottom_left, bottom_left,
                           top_right, corners.at(piece.right, piece.bottom)});
}

}  // namespace

void occlusion::cut(const draw_list& list) {
  size_ = list.size;
  covered_.resize(static_cast<std::size_t>((size_.height + band_px - 1) / band_px));
  for (auto& band : covered_) band.clear();
  reach_.resize(covered_.size());
  is_covered_ = false;
  cut_vertices_.clear();
  ranges_.assign(list.calls.size(), {});

  // From the front, so that each call meets all that covers it before it adds its own cover.
  for (std::size_t i = list.calls.size(); i-- > 0;) {
    const draw_call& call = list.calls[i];
    ranges_[i].first = cut_vertices_.size();
    cut_call(list, call);
    ranges_[i].count = cut_vertices_.size() - ranges_[i].first;
    if (covers(call) && i > 0) add_cover(list, call);
  }
  // Then back in the order of the calls, so that neighbours can be drawn together.
  vertices_.clear();
  for (range& each : ranges_) {
    const auto from = cut_vertices_.begin() + static_cast<std::ptrdiff_t>(each.first);
    each.first = vertices_.size();
    vertices_.insert(vertices_.end(), from, from + static_cast<std::ptrdiff_t>(each.count));
  }
}

// Most calls lie where nothing covers them, which is quick to see.
void occlusion::cut_call(const draw_list& list, const draw_call& call) {
  const vertex* corners = list.vertices.data() + call.first_vertex;
  if (call.vertex_count % 6 != 0 || !meets_cover({corners, call.vertex_count})) {
    cut_vertices_.insert(cut_vertices_.end(), corners, corners + call.vertex_count);
    return;
  }
  for (std::size_t i = 0; i < call.vertex_count; i += 6) {
    if (!meets_cover({corners + i, 6}) || !cut_rectangle(corners + i)) {
      cut_vertices_.insert(cut_vertices_.end(), corners + i, corners + i + 6);
    }
  }
}

bool occlusion::meets_cover(std::span<const vertex> corners) const {
  if (!is_covered_) return false;
  float left = corners.front().x;
  float right = left;
  float top = corners.front().y;
  float bottom = top;
  for (const vertex& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    top = std::min(top, corner.y);
    bottom = std::max(bottom, corner.y);
  }
  const int first_band = std::max(static_cast<int>(top) / band_px, 0);
  const int end_band =
      std::min(static_cast<int>(bottom) / band_px + 1, static_cast<int>(covered_.size()));
  for (int band = first_band; band < end_band; ++band) {
    const span& reach = reach_[static_cast<std::size_t>(band)];
    if (!covered_[static_cast<std::size_t>(band)].empty() && reach.right > left &&
        reach.left < right) {
      return true;
    }
  }
  return false;
}

// A band at a time, with the bands whose pieces line up taken together.
bool occlusion::cut_rectangle(const vertex* corners) {
  const auto rectangle = rectangle_of(corners);
  if (!rectangle) return false;
  const bounds& box = rectangle->box;
  const int first_band = std::max(static_cast<int>(std::floor(box.top / band_px)), 0);
  const int end_band = std::min(static_cast<int>(std::ceil(box.bottom / band_px)),
                                static_cast<int>(covered_.size()));

  std::vector<bounds>& pieces = pieces_;
  pieces.clear();
  std::size_t last_row = 0;
  double hidden = 0;
  for (int band = first_band; band < end_band; ++band) {
    const double top = std::max(box.top, 1.0 * band * band_px);
    const double bottom = std::min(box.bottom, 1.0 * (band + 1) * band_px);
    const std::size_t row = pieces.size();
    double left = box.left;
    for (const span& covered : covered_[static_cast<std::size_t>(band)]) {
      if (covered.right <= left) continue;
      if (covered.left >= box.right) break;
      if (covered.left > left) pieces.push_back({left, top, 1.0 * covered.left, bottom});
      hidden += (std::min(1.0 * covered.right, box.right) - std::max(1.0 * covered.left, left)) *
                (bottom - top);
      left = covered.right;
    }
    if (left < box.right) pieces.push_back({left, top, box.right, bottom});

    const auto same_columns = [](const bounds& one, const bounds& other) {
      return one.left == other.left && one.right == other.right;
    };
    if (row - last_row == pieces.size() - row && band > first_band &&
        std::equal(pieces.begin() + last_row, pieces.begin() + row, pieces.begin() + row,
                   same_columns)) {
      for (std::size_t i = last_row; i < row; ++i) pieces[i].bottom = bottom;
      pieces.resize(row);
    } else {
      last_row = row;
    }
  }
  if (hidden == 0 || (!pieces.empty() && hidden <= pixels_a_piece * (pieces.size() - 1))) {
    return false;
  }
  for (const bounds& piece : pieces) add_quad(cut_vertices_, *rectangle, piece);
  return true;
}

void occlusion::add_cover(const draw_list& list, const draw_call& call) {
  const bounds& box = list.regions[call.state.region].box;
  const vertex* corners = list.vertices.data() + call.first_vertex;
  const std::size_t triangles = call.vertex_count / 3;
  for (std::size_t i = 0; i < triangles; ++i) {
    const vertex* triangle = corners + 3 * i;
    if (i + 1 < triangles) {
      if (const auto quad = joined(triangle, triangle + 3)) {
        add_cover(*quad, box);
        ++i;
        continue;
      }
    }
    const std::array<point, 3> alone{position_of(triangle[0]), position_of(triangle[1]),
                                     position_of(triangle[2])};
    add_cover(alone, box);
  }
}

// In each band that the shape crosses from top to bottom, the columns between where it starts
// last and ends first; being convex, it covers all that lies between.
void occlusion::add_cover(std::span<const point> corners, const bounds& box) {
  const auto [lowest, highest] = std::ranges::minmax(corners | std::views::transform(&point::y));
  // Only the bands that it may cross from top to bottom.
  const int first_band = std::max(static_cast<int>(std::ceil(lowest / band_px)), 0);
  const int end_band = std::min(static_cast<int>(std::floor(highest / band_px)) + 1,
                                static_cast<int>(covered_.size()));
  for (int band = first_band; band < end_band; ++band) {
    const int first_row = band * band_px;
    const int end_row = std::min(first_row + band_px, size_.height);
    if (box.top > first_row || box.bottom < end_row) continue;
    const double top = first_row + 0.5 - margin_px;
    const double bottom = end_row - 0.5 + margin_px;
    if (lowest >= top || highest <= bottom) continue;
    const auto upper = crossing(corners, top);
    const auto lower = crossing(corners, bottom);
    if (!upper || !lower) continue;

    const double from = std::max(upper->first, lower->first) + margin_px;
    const double to = std::min(upper->second, lower->second) - margin_px;
    const int left =
        std::max({static_cast<int>(std::ceil(from - 0.5)), static_cast<int>(box.left), 0});
    const int right = std::min(
        {static_cast<int>(std::floor(to - 0.5)) + 1, static_cast<int>(box.right), size_.width});
    if (left >= right) continue;

    std::vector<span>& spans = covered_[static_cast<std::size_t>(band)];
    auto first = std::ranges::find_if(spans, [&](const span& each) { return each.right >= left; });
    if (first != spans.end() && first->left <= left && first->right >= right) continue;
    span& reach = reach_[static_cast<std::size_t>(band)];
    reach = spans.empty() ? span{left, right}
                          : span{std::min(reach.left, left), std::max(reach.right, right)};
    auto last = first;
    span joined_span{left, right};
    while (last != spans.end() && last->left <= right) {
      joined_span = {std::min(joined_span.left, last->left),
                     std::max(joined_span.right, last->right)};
      ++last;
    }
    first = spans.erase(first, last);
    spans.insert(first, joined_span);
    is_covered_ = true;
  }
}

}  // namespace zumbelo
