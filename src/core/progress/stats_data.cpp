/*
 * Links item kinds to their names and price lists, and fills in what sets a new player's cars and
 * islands apart from plain defaults.
 */
#include "core/progress/stats_data.hpp"

namespace zumbelo {

std::string_view to_string(item_kind kind) {
  // The names stand in the order of `item_kind`, whose value is the index; a new kind needs its
  // name at the same place.
  constexpr std::array<std::string_view, 7> names{"spray",  "wheel", "sticker", "decoration",
                                                  "engine", "tank",  "car"};
  return names.at(static_cast<std::size_t>(kind));
}

int& price_lists::of(item_kind kind, int id) {
  switch (kind) {
    case item_kind::spray:
      return sprays[id];
    case item_kind::wheel:
      return wheels[id];
    case item_kind::sticker:
      return stickers[id];
    case item_kind::decoration:
      return decorations[id];
    case item_kind::engine:
      return engines[id];
    case item_kind::tank:
      return tanks[id];
    case item_kind::car:
      break;
  }
  return cars[id];
}

stats_data::stats_data() {
  constexpr by_id<int, car_count> tints{16, 13, 19, 6};
  // Ids count from 1: car 1 gets tint 16, car 4 gets 6.
  for (int car = 1; car <= car_count; ++car) cars[car].tint = tints[car];
  islands[factory_node] = {.unlocked = island_state::fresh, .levels = {}};
}

}  // namespace zumbelo
