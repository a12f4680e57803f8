#pragma once

#include <functional>

#include "race/track/scenery_planner.hpp"

namespace zumbelo {

/// Draws a level's hills at random, one after another, as its definition allows.
class hill_generator {
 public:
  hill_generator(int island, const level_def& level, const bounds& screen_edges, std::uint64_t seed,
                 debug_sink debug)
      : island_(island),
        level_(level),
        edges_(screen_edges),
        random_(seed),
        debug_(std::move(debug)) {}

  /// Hill number `index`, starting at that x. A normal hill takes `height` when one is given.
  hill_record next(int index, double start_x, std::optional<int> height);

 private:
  hill_type draw_type(double start_x);
  void draw_gas(hill_record& hill);
  void draw_coins(hill_record& hill, int index);
  void draw_shape(hill_record& hill, std::optional<int> height);
  double draw_jump_amplitude(double height);
  void plant_normal_hill(hill_record& hill, const hill_shape& shape, int index);
  void plant_jump_hill(hill_record& hill, const hill_shape& shape);
  void keep_drawn_clusters(hill_record& hill);
  bool wants_obstacle(int index, double end_x);
  int draw_segment(int percent, const hill_shape& shape, const std::function<bool(int)>& suits);
  double finish_x() const { return start_arch_x + level_.length; }

  int island_;
  const level_def& level_;
  bounds edges_;
  random_source random_;
  debug_sink debug_;

  double last_coin_x_ = 0;
  double last_gas_x_ = 0;
  int obstacles_placed_ = 0;
  double last_balloon_x_ = 0;
  int hills_since_bridge_ = 0;
  int hills_since_jump_ = 0;
  int hills_since_water_ = 0;
};

}  // namespace zumbelo
