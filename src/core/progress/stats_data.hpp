#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/by_id.hpp"
#include "core/progress/placement.hpp"

namespace zumbelo {

inline constexpr int car_count = 4;
inline constexpr int island_count = 10;
inline constexpr int factory_node = 11;  ///< The factory's entry among the islands of the map.
inline constexpr int levels_per_island = 12;
inline constexpr int color_count = 20;
inline constexpr int shelf_item_count = 20;  ///< Of wheels, of stickers and of decorations.
inline constexpr int spray_count = 4;
inline constexpr int upgrade_count = 4;  ///< Of engines and of tanks.
inline constexpr int max_snapshot = 1000;
inline constexpr int max_coins = 999'999;

/// How the child has built one car.
struct car_progress {
  int tint = 1;
  int wheel1 = 3;  ///< Rear.
  int wheel2 = 3;  ///< Front.
  int engine = 1;
  int tank = 1;
  placement_list stickers{};
  placement_list decorations{};
  std::optional<int> snapshot{};  ///< The number of the current painted picture.
  bool disable_snapshot = false;  ///< The car was cleared: draw `tint`, not the picture.
  std::optional<std::array<float, 3>> eye_tint{};  ///< Red, green and blue, 0 to 255.

  bool operator==(const car_progress&) const = default;
};

/// An island that is `fresh` has just been opened, and the map points the child to it.
enum class island_state { locked, fresh, visited };
enum class level_state { locked, open, done };

struct island_progress {
  island_state unlocked = island_state::locked;
  by_id<level_state, levels_per_island> levels{level_state::open};

  bool operator==(const island_progress&) const = default;
};

/// The kinds of things that coins unlock.
enum class item_kind { spray, wheel, sticker, decoration, engine, tank, car };

/// "spray", "wheel" and so on.
std::string_view to_string(item_kind kind);

/// What each item costs in coins; 0 means that it is unlocked.
struct price_lists {
  by_id<int, spray_count> sprays{50, 250, 750, 1500};
  by_id<int, shelf_item_count> wheels{0,   25,  0,   75,  50,  100, 350, 325, 125, 200,
                                      225, 450, 300, 400, 250, 175, 375, 10,  150, 425};
  by_id<int, shelf_item_count> stickers{450, 400, 325, 0, 25,  375, 10, 250, 350, 50,
                                        300, 150, 200, 0, 225, 425, 75, 175, 100, 125};
  by_id<int, shelf_item_count> decorations{425, 450, 225, 250, 10,  75, 300, 325, 175, 100,
                                           0,   0,   200, 375, 400, 50, 25,  125, 150, 350};
  by_id<int, upgrade_count> engines{0, 500, 1500, 2500};
  by_id<int, upgrade_count> tanks{0, 300, 750, 2000};
  by_id<int, car_count> cars{1000, 0, 3000, 0};

  /// The entry of an item in the list of its kind.
  int& of(item_kind kind, int id);

  bool operator==(const price_lists&) const = default;
};

/// Everything the child has earned and built. A new one is the progress of a new player.
struct stats_data {
  stats_data();

  by_id<car_progress, car_count> cars;
  by_id<island_progress, factory_node> islands;
  price_lists prices;
  int coins = 20;
  double highscore = 0;
  std::optional<int> selected_car;

  /// The car that the garage and the race use, also before one has been chosen.
  int car_in_use() const { return selected_car.value_or(car_count); }

  bool operator==(const stats_data&) const = default;
};

}  // namespace zumbelo
