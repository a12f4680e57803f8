/*
 * Keeps the chain of hills going around the screen and answers questions about the ground. The
 * constructor builds the arches and the first hills; after that, `stream` drops hills on the left
 * and adds them on the right. Each new hill starts where the last one ended, at `hill_offset_`.
 * The queries read the front and back of the chain, so it must hold at least one hill.
 */
#include "race/track/track.hpp"

#include <algorithm>

#include "race/track/track_pictures.hpp"

namespace zumbelo {
namespace {

/// A rescued car drops onto the road from this height.
constexpr double drop_height = 80;

point beyond_gap(const hill_shape& shape) {
  return {shape.marker_x(16) + 50, shape.segment(16).mid_y() - drop_height};
}

}  // namespace

race_track::race_track(hill_services services, level_file records)
    : services_(std::move(services)), race_(services_.race), records_(std::move(records)) {
  // The generator has to exist before the first `create_hill`, which looks for it to decide
  // whether to draw a record.
  if (const auto& seed_for = race_.app.generation_mode) {
    generator_.emplace(race_.island, race_.definition, race_.app.edges(),
                       seed_for(race_.island, race_.level), race_.debug_lines());
  }
  add_arch(start_arch_x);
  add_arch(start_arch_x + race_.definition.length);
  // Stops when the chain reaches two content widths, or earlier if the records run out.
  while (hill_offset_ < 2 * content_width && create_hill(true)) {
  }
  // Last, so that the first frame's own pictures are decoded first.
  preload_track_pictures(race_, records_);
}

// The car passes between an arch's two halves, under a sloping roof that no jump gets over.
void race_track::add_arch(double x) {
  const point at{x, content_centre.y + 2};
  race_.pool.pooled_image(*race_.layer.hills_front, "start_finish_1", {120, 190}, at);
  const auto back = race_.pool.pooled_image(*race_.layer.car, "start_finish_2", {120, 190}, at);
  // Behind the car in the same layer, while the other half stands in the front hills' layer.
  back->to_back();
  const polygon_shape roof{{{-250, -200}, {50, -200}, {50, -30}, {0, -25}, {-50, -40}}};
  race_.platform.physics().add_body(*back,
                                    {.motion = body_motion::fixed, .fixtures = {{.shape = roof}}});
}

bool race_track::create_hill(bool is_at_start) {
  const int index = hills_count_ + 1;
  if (generator_) {
    // Hills built at the start pass on how many came before them, so 0, 1, 2 and so on; those
    // built while driving pass nothing.
    const auto gentle_height = is_at_start ? std::optional(index - 1) : std::nullopt;
    records_.push_back(generator_->next(index, hill_offset_, gentle_height));
  }
  // Hills are numbered from 1, so hill 3 uses `records_[2]`. With no record left, nothing has been
  // changed yet and the track just ends.
  if (index > std::ssize(records_)) return false;

  const auto built = std::make_shared<hill>(services_, index, records_[index - 1], hill_offset_);
  race_.layer.path->insert_at(0, built);
  hills_.push_back(built);
  hills_count_ = index;
  hill_offset_ = built->shape.end_x();
  return true;
}

void race_track::stream() {
  const bounds& edges = race_.app.edges();
  // The last hill stays, so that a car that has driven off the end has somewhere to go on from.
  while (hills_.size() > 1 && last_marker_on_screen(*hills_.front()) < edges.left - 250) {
    race_.debug_log("Path remove");
    hills_.front()->destroy();
    hills_.pop_front();
  }
  // Adds at most one hill in a call, once the chain's last marker is less than 300 beyond the
  // right edge.
  if (last_marker_on_screen(*hills_.back()) < edges.right + 300) create_hill(false);
}

double race_track::last_marker_on_screen(const hill& checked) const {
  return race_.layer.screen_x(checked.shape.marker_x(segment_count));
}

double race_track::solid_below() const {
  const bounds& edges = race_.app.edges();
  const auto on_screen = [this](double x) { return race_.layer.screen_x(x); };
  const bool ends_in_view = on_screen(hills_.front()->shape.start_x()) > edges.left ||
                            on_screen(hill_offset_) < edges.right;
  // As y grows downwards, the lowest ground has the largest y. If the chain ends in view, no
  // ground reaches across the screen, so the search starts from the bottom edge.
  double lowest = ends_in_view ? edges.bottom : edges.top;
  for (const auto& each : hills_) {
    for (int k = 1; k <= segment_count; ++k) {
      const auto [start, end] = each->shape.segment(k);
      if (on_screen(end.x) < edges.left || on_screen(start.x) > edges.right) continue;
      // A segment without ground counts as reaching the bottom edge. With solid road between y 200
      // and 230 in view, the result is 231.
      lowest =
          std::max({lowest, start.y, end.y, each->shape.has_ground(k) ? lowest : edges.bottom});
    }
  }
  return lowest + 1;
}

std::optional<point> race_track::rescue_point(point car_at) const {
  for (const auto& each : hills_) {
    const bool is_near_gap =
        car_at.x >= each->shape.marker_x(1) && car_at.x <= beyond_gap(each->shape).x;
    // Comes before the height test, so a car near a jump's gap is moved past it even while it is
    // still on the screen.
    if (each->type == hill_type::jump && is_near_gap) return beyond_gap(each->shape);
  }
  if (car_at.y <= race_.app.edges().bottom) return {};

  // Keeps the car 100 inside the chain: with hills from 0 to 2000, a car at 2300 comes back at
  // 1900.
  const double x = std::max(hills_.front()->shape.start_x() + 100,
                            std::min(car_at.x, hills_.back()->shape.end_x() - 100));
  // The search stops short of the last hill, so finding nothing yields that hill and never an
  // invalid iterator.
  const auto under = std::find_if(hills_.begin(), hills_.end() - 1,
                                  [x](const auto& each) { return x <= each->shape.end_x(); });
  const auto surface = (*under)->shape.surface_y(x);
  return surface ? point{x, *surface - drop_height} : beyond_gap((*under)->shape);
}

}  // namespace zumbelo
