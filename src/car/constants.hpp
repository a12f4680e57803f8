#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/progress/stats_data.hpp"
#include "platform/units.hpp"

/// The fixed tables about the four cars and what can be put on them. Positions are in a car's art
/// space: from the centre of its body pictures, at scale 1.
namespace zumbelo::constants {

/// Of the car's scripted moves in the garage.
inline constexpr milliseconds time_per_pixel = 5ms;

/// Drawn sizes.
inline constexpr by_id<extent, shelf_item_count> stickers{{{
    // clang-format off
    extent{105, 85} * 0.9, {50, 50}, extent{190, 85} * 0.8, {51, 51}, {51, 51},
    extent{185, 53} * 0.9, {50, 36}, {135, 20}, {126, 51}, {51, 51},
    {70, 45}, {105, 60}, {70, 70}, {55, 55}, {85, 70},
    {145, 25}, {51, 51}, {103, 65}, {51, 51}, {130, 51},
    // clang-format on
}}};

struct paint_color {
  int r;
  int g;
  int b;
  /// The component that a spray varies: 1 red, 2 green, 3 blue.
  int channel;

  constexpr color fill() const { return rgb(r, g, b); }
  /// On a tool, where pure white would look like no paint at all.
  constexpr color preview() const { return fill() == white ? rgb(211, 243, 244) : fill(); }
};

inline constexpr by_id<paint_color, color_count> colors{{{
    // clang-format off
    {255, 255, 255, 1}, {126, 126, 126, 1}, {0, 0, 0, 1}, {15, 5, 151, 2},
    {4, 228, 254, 2}, {16, 115, 253, 2}, {139, 238, 57, 2}, {0, 91, 84, 3},
    {31, 134, 11, 1}, {254, 199, 22, 2}, {254, 246, 53, 2}, {178, 127, 10, 2},
    {254, 131, 11, 2}, {144, 55, 2, 1}, {170, 2, 39, 1}, {255, 26, 2, 2},
    {255, 122, 200, 3}, {255, 153, 120, 3}, {149, 15, 250, 3}, {255, 42, 150, 3},
    // clang-format on
}}};

struct face_part {
  extent size;
  point at;
};

struct wheel_mount {
  double scale;
  point at;

  constexpr double diameter() const { return 100 * scale; }
};

struct car_parts {
  extent size;
  face_part eye;
  /// The car whose eyelid pictures this one wears.
  int eyelid_id;
  face_part mouth;
  wheel_mount wheel_1;  ///< Rear.
  wheel_mount wheel_2;  ///< Front.
  point tank;

  constexpr const wheel_mount& wheel(int slot) const { return slot == 1 ? wheel_1 : wheel_2; }
};

// clang-format off
inline constexpr by_id<car_parts, car_count> parts{{{
    {.size = {245, 175}, .eye = {{45, 60}, {40, -32}}, .eyelid_id = 1, .mouth = {{40, 45}, {93, 6}},
     .wheel_1 = {1, {-69.5, 56.1}}, .wheel_2 = {0.6, {87.4, 76.3}}, .tank = {-40, -5}},
    {.size = {360, 155}, .eye = {{45, 60}, {48, -31}}, .eyelid_id = 1, .mouth = {{60, 40}, {137, 13}},
     .wheel_1 = {0.6, {-96.3, 67.3}}, .wheel_2 = {0.6, {68.4, 67.3}}, .tank = {-135, 20}},
    {.size = {310, 185}, .eye = {{40, 55}, {46, -60}}, .eyelid_id = 3, .mouth = {{75, 45}, {112, -27}},
     .wheel_1 = {1, {-78.6, 77}}, .wheel_2 = {1, {91.6, 76.8}}, .tank = {-100, -10}},
    {.size = {285, 155}, .eye = {{40, 65}, {30, -32}}, .eyelid_id = 4, .mouth = {{60, 70}, {108, 21}},
     .wheel_1 = {0.6, {-78, 68.2}}, .wheel_2 = {0.6, {57.7, 68.1}}, .tank = {-75, 0}},
}}};
// clang-format on

/// An engine or a tank on its shop's shelf.
struct shelf_upgrade {
  double x;
  extent size;
};

inline constexpr by_id<shelf_upgrade, upgrade_count> engines{
    {{{45, {100, 73}}, {150, {120, 110}}, {275, {140, 101}}, {412, {145, 105}}}}};
inline constexpr by_id<shelf_upgrade, upgrade_count> tanks{
    {{{70, {70, 85}}, {176, {78, 93}}, {278, {85, 93}}, {395, {95, 123}}}}};

/// How fast each tank burns fuel, and how fast each engine drives.
inline constexpr by_id<double, upgrade_count> gas_multipliers{1, 0.92, 0.84, 0.76};
inline constexpr by_id<double, upgrade_count> engine_multipliers{0.76, 0.84, 0.92, 1};

/// The order of items of equal price on a shelf.
using shelf_order = std::array<int, shelf_item_count>;
namespace orders {
inline constexpr shelf_order wheels{1,  3,  18, 2,  5, 4, 6,  9,  19, 16,
                                    10, 11, 15, 13, 8, 7, 17, 14, 20, 12};
inline constexpr shelf_order stickers{4,  14, 7, 5,  10, 17, 19, 20, 12, 18,
                                      13, 15, 8, 11, 3,  9,  6,  2,  16, 1};
inline constexpr shelf_order decorations{11, 12, 5, 17, 16, 6,  10, 18, 19, 9,
                                         13, 3,  4, 7,  8,  20, 14, 15, 1,  2};
}  // namespace orders

struct decoration_mount {
  point at;
  double rotation;
};

/// Where a decoration snaps to on a car; absent for one that stays where it is dropped.
std::optional<decoration_mount> decoration_coords(int decoration_id, int car_id);

/// From the finger to the foot by which a dragged decoration is fixed on.
inline constexpr by_id<point, shelf_item_count> decoration_points{{{
    // clang-format off
    {}, {}, {}, {}, {0, 44}, {}, {0, 40}, {}, {}, {},
    {0, 16}, {0, 16}, {38, 28}, {10, 32}, {6, 28}, {4, 36}, {4, 36}, {4, 36}, {4, 36}, {4, 36},
    // clang-format on
}}};

/// Where the padlock hangs on a locked decoration.
inline constexpr by_id<point, shelf_item_count> decoration_locks{{{
    // clang-format off
    {30, -10}, {36, -6}, {44, -10}, {46, -10}, {24, -30}, {20, -14}, {18, -8},
    {44, -24}, {52, 4}, {26, -14}, {18, -12}, {18, -12}, {40, -16}, {48, -12},
    {50, -10}, {8, -14}, {8, -14}, {8, -14}, {8, -14}, {8, -14},
    // clang-format on
}}};

using outline = std::vector<point>;

/// The polygons that together cover a car's picture.
extern const by_id<std::vector<outline>, car_count> car_polygons;
/// Whether any of a car's polygons holds the point.
bool is_on_car(int car_id, point art_point);

/// The touch areas of decorations, and which of them each decoration has.
extern const by_id<std::vector<outline>, 15> touch_polygons;
inline constexpr by_id<int, shelf_item_count> decoration_touches{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15, 15, 15, 15, 15};

std::string wheel_image(int wheel_id);
std::string sticker_image(int sticker_id);

}  // namespace zumbelo::constants
