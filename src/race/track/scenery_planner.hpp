#pragma once

#include <functional>

#include "platform/random_source.hpp"
#include "race/levels/levels_def.hpp"
#include "race/track/hill_shape.hpp"

namespace zumbelo {

/// Takes the lines that explain a draw to a developer.
using debug_sink = std::function<void(const std::string&)>;

/// Draws at random what stands on one hill, and writes it into the hill's record.
class scenery_planner {
 public:
  scenery_planner(hill_record& record, const hill_shape& shape, const level_def& level,
                  const bounds& screen_edges, random_source& random, debug_sink debug)
      : record_(record),
        shape_(shape),
        level_(level),
        edges_(screen_edges),
        random_(random),
        debug_(std::move(debug)) {}

  /// One of the level's kinds. A ground obstacle is left out where the slope is too steep.
  void add_obstacle(int segment);
  void add_back_tree(point at);
  void add_front_tree(double x);
  void add_back_element(point at);
  /// False, and nothing is added, when the span is empty.
  bool add_front_elements(double from_x, double to_x);
  /// On both sides of a jump's gap.
  void add_front_elements_beside_gap();

 private:
  scenery_record any_variant(const element_kind& kind);
  scenery_record far_away(const element_kind& kind, point at);
  void set_scale(scenery_record& item, double scale);
  void add_ground_obstacle(const element_kind& kind, point at);
  bool try_to_place(scenery_record& item, double from_x, double to_x);
  bool is_crowded(const scenery_record& item, point foot) const;

  hill_record& record_;
  const hill_shape& shape_;
  const level_def& level_;
  bounds edges_;
  random_source& random_;
  debug_sink debug_;
};

}  // namespace zumbelo
