#pragma once

#include "race/catalogue.hpp"

namespace zumbelo {

using kind_list = std::vector<const element_kind*>;

/// What a level looks like, and what its track may hold when it is generated.
struct level_def {
  const element_kind* sky_item = nullptr;
  bool stars = false;
  bool clouds = false;
  bool snow = false;
  double length = 0;
  /// The boards of every bridge. Without it none is generated, and a stored one gets any boards.
  std::optional<board_kind> bridge;
  kind_list obstacles;
  /// In percent. It also spaces out the arcs of coins.
  int obstacle_chance = 0;
  kind_list front_items;

  // Only generation reads the rest. A kind's chance is a weight against 75 for a normal hill.
  bool jump = false;
  int jump_chance = 0;
  /// The higher, the wider the gaps.
  double jump_difficulty = 1;
  bool water = false;
  int water_chance = 0;
  int bridge_chance = 0;
  int max_hill_height = 0;
  /// Fuel cans for each 1500 units of track.
  double gas_amount = 0;
  int coin_chance = 0;
  /// "white" or "yellow"; empty for none.
  std::string_view fog;
  kind_list tree;
};

/// Islands and levels count from 1.
level_def levels_def(int island, int level);

}  // namespace zumbelo
