/*
 * Holds the fixed tables of scenery kinds, bridge boards and island palettes, with the lookups
 * into them. Scenery is found by name in a linear search, a board by its enum value and a palette
 * by its island, so the rows of the last two tables must keep their order. What the lookups return
 * points into the tables themselves, which last as long as the program, so callers may hold on to
 * it.
 */
#include "race/catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/progress/stats_data.hpp"

namespace zumbelo {
namespace {

// Lets a row name its last field where a bare `true` would say nothing.
constexpr bool front_only = true;

// A row gives the name, the variants as picture, size and sinking depth, the bounds of the count
// per hill, and whether it lies in front only. Rows without bounds have 0 for both. Level files
// store a kind's name and a variant's number counted from 1, so renaming a row or reordering its
// variants changes what existing levels show; new variants belong at the end. The vectors are
// filled at start-up, so initialisers of globals in other source files must not rely on this
// table.
const element_kind all_kinds[]{
    // Scenery
    {"bonbon",
     {{"bonbon_1", {35, 15}},
      {"bonbon_2", {35, 15}},
      {"bonbon_3", {35, 15}},
      {"bonbon_4", {35, 15}}},
     0,
     8,
     front_only},
    {"bush_green", {{"bush_green", {117, 90}}}, 0, 1},
    {"bush_pink", {{"bush_pink", {117, 90}}}, 0, 1},
    {"chocolate",
     {{"chocolate", {30, 30}}, {"chocolate_berry", {45, 40}}, {"chocolate_part", {25, 15}}},
     0,
     3,
     front_only},
    {"candy_stick", {{"candy_stick", {60, 80}}}, -1, 2},
    {"candy_stick_winter", {{"candy_stick_winter", {80, 85}}}, -1, 2},
    {"dots_ground", {{"dots_ground", {75, 30}}}, 2, 4, front_only},
    {"grass", {{"grass_1", {40, 25}}}, 0, 10, front_only},
    {"ice_cream", {{"ice_cream", {120, 160}}}, -2, 1},
    {"jelly_bear", {{"jelly_bear_1", {100, 135}}, {"jelly_bear_2", {100, 135}}}, 0, 2},
    {"lolipop",
     {{"lolipop_blue", {49, 49}, 2},
      {"lolipop_orange", {49, 49}, 2},
      {"lolipop_pink", {38, 35}, 2},
      {"lolipop_yellow", {39, 35}, 2}},
     0,
     3},
    {"popcorn", {{"popcorn", {40, 30}}}, 0, 1, front_only},
    {"salted", {{"salted", {60, 50}}}, 0, 1, front_only},
    {"sand_7", {{"sand_7", {130, 32}}}, 0, 1, front_only},
    {"sand_8", {{"sand_8", {130, 32}}}, 0, 3, front_only},
    {"sea_star", {{"sea_star", {30, 20}}}, 0, 1},
    {"umbrella", {{"umbrella_1", {155, 170}}, {"umbrella_2", {155, 170}}}, 0, 2},
    {"snowman", {{"snow_men", {80, 170}}}, -2, 1},
    // Skies
    {"moon_half", {{"moon_half", {65, 65}}}},
    {"moon_planet", {{"moon_planet", {100, 100}}}},
    {"moon_smiling", {{"moon_smiling", {90, 90}}}},
    {"sun_orange", {{"sun_orange", {79.8, 79.8}}}},
    {"sun_pink", {{"sun_pink", {115, 115}}}},
    {"sun_white", {{"sun_white", {84, 84}}}},
    // Trees
    {"tree_back_2", {{"tree_back_2", {95, 130}}}},
    {"tree_back_4", {{"tree_back_4", {95, 130}}}},
    {"tree_back_9", {{"tree_back_9", {95, 130}}}},
    {"tree_cactus", {{"tree_cactus_1", {115, 200}, 10}, {"tree_cactus_2", {110, 120}, 10}}},
    {"tree_green", {{"tree_green", {175, 285}, 2}}},
    {"tree_palm", {{"tree_palm", {205, 295}}}},
    {"tree_pine", {{"tree_pine", {150, 205}}}},
    {"tree_pine_chocolate", {{"tree_pine_chocolate", {135, 195}}}},
    {"tree_pink", {{"tree_pink", {175, 285}, 2}}},
    {"tree_winter", {{"tree_winter", {185, 290}, 5}}},
    // Obstacles
    {"balloon",
     {{"obstacle_balloon_1", {35, 46}, 25},
      {"obstacle_balloon_2", {35, 46}, 25},
      {"obstacle_balloon_3", {35, 46}, 25},
      {"obstacle_balloon_4", {35, 46}, 25}}},
    {"bubbles", {{"bubble", {50, 50}, 25}}},
    {"fog", {{"obstacle_fog_white", {104, 56}}, {"obstacle_fog_yellow", {104, 56}}}},
    {"jelly",
     {{"obstacle_jelly_1", {40, 29}, 5},
      {"obstacle_jelly_2", {40, 29}, 5},
      {"obstacle_jelly_3", {40, 29}, 5}}},
    {"rock", {{"obstacle_rock", {50, 29}, 7}}},
    {"sand_1", {{"obstacle_sand", {70, 31}, 7}}},
    {"sand_2", {{"obstacle_sand_2", {65, 36}, 7}}},
    {"snow", {{"obstacle_snow", {70, 31}, 7}}},
    {"mushroom", {{"mushroom_1", {35, 40}, 6}, {"mushroom_2", {35, 40}, 6}}},
};

// In the order of board_kind, whose value is the index. The spacing is smaller than the width, so
// neighbouring boards overlap: the green ones, 15 wide and 10 apart, by 5, and the others, 26 wide
// and 20 apart, by 6.
constexpr std::array<bridge_board, 3> boards{{{"path_bridge_green", {15, 15}, 10, 4},
                                              {"path_bridge_orange", {26, 12}, 20, 10},
                                              {"path_bridge_pink", {26, 12}, 20, 10}}};

// One row per island, in island order; fields left out keep their defaults. The backdrop draws
// mountains from a tint or from a picture, and the tint wins if a row has both. The seventh row
// has neither, so that island gets no mountains, and its hill picture takes the place of the two
// hill tints.
constexpr by_id<island_palette, island_count> palettes{{{
    {.path_1 = rgb(24, 173, 58),
     .path_2 = rgb(58, 230, 98),
     .mountain = rgb(238, 163, 181),
     .hill_1 = rgb(105, 229, 92),
     .hill_2 = rgb(249, 218, 232)},
    {.path_1 = rgb(254, 108, 153),
     .path_2 = rgb(254, 139, 204),
     .mountain = rgb(109, 203, 249),
     .hill_1 = rgb(255, 120, 208),
     .hill_2 = rgb(255, 245, 243)},
    {.path_1 = rgb(233, 148, 48),
     .path_2 = rgb(241, 211, 88),
     .mountain_image = "mountain_pyramid_day",
     .hill_1 = rgb(255, 153, 2),
     .hill_2 = rgb(255, 198, 191)},
    {.path_1 = rgb(167, 190, 252),
     .path_2 = rgb(213, 222, 247),
     .mountain = rgb(149, 119, 247),
     .hill_1 = rgb(154, 150, 255),
     .hill_2 = rgb(172, 77, 255)},
    {.path_1 = rgb(58, 166, 40),
     .path_2 = rgb(183, 245, 117),
     .mountain = rgb(123, 222, 215),
     .hill_1 = rgb(90, 224, 48),
     .hill_2 = rgb(242, 206, 167),
     .extra = extra_hills::jelly},
    {.path_1 = rgb(129, 52, 17),
     .path_2 = rgb(184, 96, 34),
     .mountain = rgb(221, 125, 91),
     .hill_1 = rgb(237, 105, 51),
     .hill_2 = rgb(255, 163, 130),
     .extra = extra_hills::jelly},
    {.path_1 = rgb(255, 179, 50), .path_2 = rgb(255, 239, 63), .hill_image = "hill_yellow"},
    {.path_1 = rgb(232, 130, 45),
     .path_2 = rgb(240, 177, 83),
     .mountain_image = "mountain_pyramid_night",
     .hill_1 = rgb(174, 23, 106),
     .hill_2 = rgb(151, 29, 189)},
    {.path_1 = rgb(169, 191, 252),
     .path_2 = rgb(216, 224, 248),
     .mountain = rgb(61, 221, 172),
     .hill_1 = rgb(26, 168, 138),
     .hill_2 = rgb(200, 150, 164)},
    {.path_1 = rgb(121, 40, 11),
     .path_2 = rgb(196, 99, 29),
     .mountain = rgb(241, 171, 188),
     .hill_1 = rgb(229, 80, 132),
     .hill_2 = rgb(255, 150, 191),
     .extra = extra_hills::chocolate},
}}};

}  // namespace

std::span<const element_kind> element_catalogue() {
  return all_kinds;
}

const element_kind* find_element_kind(std::string_view name) {
  // Compares by the name alone and stops at the first match, so a second row with the same name
  // would never be found.
  const auto* found = std::ranges::find(all_kinds, name, &element_kind::name);
  return found == std::end(all_kinds) ? nullptr : found;
}

// Meant for names written in code. Names read from a level file go through find_element_kind,
// where null lets the decoder refuse the record with an error of its own.
const element_kind& element_named(std::string_view name) {
  if (const element_kind* found = find_element_kind(name)) return *found;
  throw std::invalid_argument("no scenery is called " + std::string(name));
}

const bridge_board& bridge_boards(board_kind kind) {
  // A value outside the enum's three makes `at` throw instead of reading past the table.
  return boards.at(static_cast<std::size_t>(kind));
}

const island_palette& island_palettes(int island) {
  // The backdrop keeps this reference for its whole life, so it must go on pointing into the
  // static table and not to a temporary.
  return palettes[island];
}

}  // namespace zumbelo
