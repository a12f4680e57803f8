#pragma once

#include <functional>
#include <string>

#include "play/layout_check.hpp"
#include "support/test_game.hpp"

namespace zumbelo {

/// A screen that children hold: its pixels, and the content units cut out at each side.
struct screen_shape {
  const char* size;
  const char* safe_inset = "0";
};

/// From a 4:3 tablet to a 19.5:9 phone with a notch.
inline constexpr screen_shape screen_shapes[]{{"1024x768"},  {"2048x1536"}, {"1136x640"},
                                              {"1920x1080"}, {"2436x1125"}, {"2340x1080", "30"}};

/// The parts of the game that a tour walks through, each in a game of its own.
enum class tour_part { menu_and_map, factory_and_garage, race, services };
inline constexpr tour_part tour_parts[]{tour_part::menu_and_map, tour_part::factory_and_garage,
                                        tour_part::race, tour_part::services};
std::string_view name_of(tour_part part);

/// Starts a game on that screen and brings up every scene, room, popup and service screen of the
/// part in turn, calling `look` while each is showing and has come to rest.
void tour(tour_part part, const screen_shape& shape,
          const std::function<void(test_game&, const screen_view&)>& look);

}  // namespace zumbelo
