#pragma once

#include "platform/display/figures.hpp"
#include "platform/display/picture_copies.hpp"
#include "race/race_base.hpp"
#include "race/track/hill_shape.hpp"

namespace zumbelo {

/// The ground of one hill: what is seen of it, and the floor that carries the car. It is drawn from
/// a few batches, one for each kind of piece, because a hill has about eighty of them.
class hill_ground : public group {
 public:
  hill_ground(race_base& race, const hill_shape& shape, bool has_solid_cliffs);

  /// The body of a segment with ground.
  const body& floor(int segment) const { return floors_[segment]; }

  void draw(painter& with) const override;

 private:
  void add_segment(int k, const hill_segment& piece);
  void add_frill(const hill_segment& piece);
  void add_cliff_edge(std::initializer_list<point> corners);
  void add_path_strip(const hill_segment& piece);
  void add_ramp_lips(const hill_shape& shape, bool solid);
  void add_ground_polygon(polygon_set& into, std::vector<point> corners);
  body add_floor(const hill_segment& piece, std::vector<point> corners);
  ref<picture_copies> add_copies(std::string_view name);

  race_base& race_;
  double bottom_;
  /// The markers that carry the floor bodies, which show nothing.
  ref<group> floors_layer_;
  ref<polygon_set> lips_;
  ref<picture_copies> cliff_edges_;
  ref<polygon_set> ground_;
  ref<picture_copies> frills_;
  ref<picture_copies> path_;
  by_id<body, segment_count> floors_;
  /// Around everything the ground shows, which stays where it was built.
  bounds shown_;
};

}  // namespace zumbelo
