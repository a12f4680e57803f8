#pragma once

#include <string_view>

namespace zumbelo::scene_names {

inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view game_map = "game_map";
inline constexpr std::string_view game_racing = "game_racing";
inline constexpr std::string_view game_factory = "game_factory";
inline constexpr std::string_view game_customization = "game_customization";
inline constexpr std::string_view game_restart = "game_restart";
inline constexpr std::string_view level_generator = "level_generator";

}  // namespace zumbelo::scene_names
