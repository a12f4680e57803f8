#pragma once

#include "race/levels/levels_def.hpp"
#include "race/track/hill_shape.hpp"

namespace zumbelo {

/// Where a coin or a fuel can floats.
struct pickup_spot {
  bool is_coin = true;
  int segment = 0;
  /// The number of coins on the hill up to here; it staggers their bobbing.
  int order = 0;
  point at;
};

/// The coins, then the fuel can, of hill number `index`: lifted into arcs over obstacles and gaps,
/// and lowered onto a sagging bridge.
std::vector<pickup_spot> lay_out_pickups(const hill_record& record, const hill_shape& shape,
                                         int index, int island, const level_def& level);

}  // namespace zumbelo
