#pragma once

#include <string_view>

#include "core/by_id.hpp"
#include "core/sounds_def.hpp"
#include "platform/units.hpp"

namespace zumbelo {

struct paint_tool {
  /// Its pictures start with this, and its stamp ends in "_particle".
  std::string_view name;
  extent size;
  /// Widens the distance between touch points, and between a spray's stamps.
  double space;
  double max_alpha;
  sound_id sound;
  /// Its id among the sprays, which have prices; 0 for a tool that draws lines.
  int spray;

  constexpr bool is_spray() const { return spray != 0; }
};

inline constexpr by_id<paint_tool, 6> paint_tools{{{
    {"pencil", {7, 7}, 0, 1, sound_id::pencil_loop, 0},
    {"brush", {25, 25}, 0, 1, sound_id::paintbrush_loop, 0},
    {"spray", {30, 30}, 10, 0.5, sound_id::spray_loop, 1},
    {"star", {32, 30}, 60, 1, sound_id::spray_loop, 2},
    {"flower", {15, 15}, 25, 1, sound_id::spray_loop, 3},
    {"military", {28, 28}, 30, 1, sound_id::spray_loop, 4},
}}};

}  // namespace zumbelo
