#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zumbelo {

/// The game's scenes.
enum class scene_id {
  menu,
  game_map,
  game_racing,
  game_factory,
  game_customization,
  game_restart,
  level_generator,
};

/// The names by which the scene manager, the logs and the analytics know them, in the order of
/// `scene_id`.
inline constexpr std::array<std::string_view, 7> scene_name_table = {
    "menu",         "game_map",       "game_racing", "game_factory", "game_customization",
    "game_restart", "level_generator"};

constexpr std::string_view scene_name(scene_id id) {
  return scene_name_table.at(static_cast<std::size_t>(id));
}

/// The names as text, for what speaks to the game from outside: the driver's commands, the
/// replays, the tools and the tests.
namespace scene_names {
inline constexpr std::string_view menu = scene_name(scene_id::menu);
inline constexpr std::string_view game_map = scene_name(scene_id::game_map);
inline constexpr std::string_view game_racing = scene_name(scene_id::game_racing);
inline constexpr std::string_view game_factory = scene_name(scene_id::game_factory);
inline constexpr std::string_view game_customization = scene_name(scene_id::game_customization);
inline constexpr std::string_view game_restart = scene_name(scene_id::game_restart);
inline constexpr std::string_view level_generator = scene_name(scene_id::level_generator);
}  // namespace scene_names

}  // namespace zumbelo
