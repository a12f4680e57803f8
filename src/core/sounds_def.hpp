#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zumbelo {

struct settings;

/// Every sound the game plays. The click of the buttons has a file of its own and no row in the
/// table.
enum class sound_id : std::uint8_t {
  // clang-format off
  bg_music, map_ambient, moto_idle, moto_acc_1, moto_acc_2, moto_brake, moto_crash, moto_refill,
  moto_jump, hill_suspension, hill_off, surf_star, clock_tick, ui_mg_time, coin_pickup, car_intro,
  car_move, hooks_down, hooks_up, car_1_idle, car_1_acc_1, car_1_acc_2, car_1_acc_3, car_1_rev_1,
  car_2_idle, car_2_acc_1, car_2_acc_2, car_2_acc_3, car_2_rev_1, car_3_idle, car_3_acc_1,
  car_3_acc_2, car_3_acc_3, car_3_rev_1, car_4_idle, car_4_acc_1, car_4_acc_2, car_4_acc_3,
  car_4_rev_1, brick_fire_start_01, brick_fire_start_02, brick_fire_start_03, brick_fire_bum_01,
  brick_fire_bum_02, brick_fire_bum_03, hill_fall, show_popup, hide_popup, strip_roll, on_desk,
  put_on_decoration, fade_away, put_on_sticker, put_on_tire, back_to_desk, balloon_pop_01,
  balloon_pop_02, balloon_pop_03, daily_popup_coins, spray_loop, paintbrush_loop, pencil_loop,
  put_on_engine_1, put_on_engine_2, put_on_engine_3, put_on_engine_4, touch_engine_1,
  touch_engine_2, touch_engine_3, touch_engine_4, gas_tank, water_drive, level_completed_01,
  level_completed_02, level_completed_03, level_completed_04, level_completed_05,
  level_completed_06, level_completed_07, bubble_01, bubble_02, bubble_03, sparkle, blink,
  factory_touch, happy_01, happy_02, happy_03, happy_04, happy_05, happy_drive_01, happy_drive_02,
  happy_drive_03, happy_drive_04, happy_drive_05, happy_drive_06, happy_drive_07, happy_drive_08,
  happy_drive_09, surprise_01, surprise_02, surprise_03, surprise_04, surprise_05, surprise_06,
  surprise_07, surprise_08, surprise_09, button_sound,
  // clang-format on
};

inline constexpr std::size_t sound_count = static_cast<std::size_t>(sound_id::button_sound) + 1;

/// A named sound: the stem of its file in "sfx/", and how loud it plays unless told otherwise.
struct sound_definition {
  sound_id id;
  std::string_view name;
  std::string_view stem;
  double volume = 1;
};

std::span<const sound_definition> sounds_def();
/// Null for the sounds that have no row.
const sound_definition* find_sound_definition(sound_id id);
/// The name by which the catalogue, the logs and the debug labels know the sound.
std::string_view sound_name(sound_id id);

/// A family of sounds of which the caller draws one, numbered from 1.
using sound_family = std::span<const sound_id>;

/// The member with that number, from 1 to the size of the family.
inline sound_id member(sound_family family, int number) {
  return family[static_cast<std::size_t>(number) - 1];
}

namespace sound_families {
using enum sound_id;
inline constexpr std::array<sound_id, 3> balloon_pop = {balloon_pop_01, balloon_pop_02,
                                                        balloon_pop_03};
inline constexpr std::array<sound_id, 3> bubble = {bubble_01, bubble_02, bubble_03};
inline constexpr std::array<sound_id, 3> brick_fire_start = {
    brick_fire_start_01, brick_fire_start_02, brick_fire_start_03};
inline constexpr std::array<sound_id, 3> brick_fire_bum = {brick_fire_bum_01, brick_fire_bum_02,
                                                           brick_fire_bum_03};
inline constexpr std::array<sound_id, 7> level_completed = {
    level_completed_01, level_completed_02, level_completed_03, level_completed_04,
    level_completed_05, level_completed_06, level_completed_07};
inline constexpr std::array<sound_id, 5> happy = {happy_01, happy_02, happy_03, happy_04, happy_05};
inline constexpr std::array<sound_id, 9> surprise = {surprise_01, surprise_02, surprise_03,
                                                     surprise_04, surprise_05, surprise_06,
                                                     surprise_07, surprise_08, surprise_09};
inline constexpr std::array<sound_id, 9> happy_drive = {
    happy_drive_01, happy_drive_02, happy_drive_03, happy_drive_04, happy_drive_05,
    happy_drive_06, happy_drive_07, happy_drive_08, happy_drive_09};
inline constexpr std::array<sound_id, 4> touch_engine = {touch_engine_1, touch_engine_2,
                                                         touch_engine_3, touch_engine_4};
}  // namespace sound_families

/// What an engine sounds like: idling, the three clips of speeding up, and slowing down.
struct engine_voice {
  sound_id idle;
  std::array<sound_id, 3> acc;
  sound_id rev;
};

/// The voice of the engine with that number, from 1 to 4.
const engine_voice& engine_voice_of(int engine_id);

/// The extension of the sound files that ship to the build's store.
std::string_view get_sfx_suffix(const settings& build);

}  // namespace zumbelo
