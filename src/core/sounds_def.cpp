/*
 * Ties the numeric value of a sound id to its name, file stem and default volume through one table
 * fixed at compile time, and groups the car sounds into four engine voices. Look-ups use the id as
 * a row index instead of searching, so the order of the rows is part of their meaning, and a
 * compile-time check holds both orders together. The bounds test sits in find_sound_definition,
 * and sound_name builds on it to name the sound that has no row. What is handed out refers to
 * constants that live as long as the program, so callers may keep it.
 */
#include "core/sounds_def.hpp"

#include <algorithm>

#include "core/by_id.hpp"
#include "core/settings/settings.hpp"

namespace zumbelo {
namespace {

// Name and stem are independent, so a file name can't be derived from the id: hill_off plays from
// "acc_3_reverse", and moto_idle, car_1_idle and car_2_idle share the stem "motor_idle_loop_03"
// while the two cars play it at 0.6 and the moto at 1. A row without a fourth value gets the
// volume 1 from the default in sound_definition. A new sound needs its id and its row at the same
// place in both lists, ahead of button_sound, which must stay the last id.
constexpr sound_definition definitions[] = {
    {sound_id::bg_music, "bg_music", "bg_music_whistle", 0.3},
    {sound_id::map_ambient, "map_ambient", "map_ambient"},
    {sound_id::moto_idle, "moto_idle", "motor_idle_loop_03"},
    {sound_id::moto_acc_1, "moto_acc_1", "moto_acc_1"},
    {sound_id::moto_acc_2, "moto_acc_2", "moto_acc_2"},
    {sound_id::moto_brake, "moto_brake", "moto_brake"},
    {sound_id::moto_crash, "moto_crash", "moto_crash", 0.7},
    {sound_id::moto_refill, "moto_refill", "moto_refill"},
    {sound_id::moto_jump, "moto_jump", "moto_jump"},
    {sound_id::hill_suspension, "hill_suspension", "hill_suspension"},
    {sound_id::hill_off, "hill_off", "acc_3_reverse", 0.5},
    {sound_id::surf_star, "surf_star", "surf_star"},
    {sound_id::clock_tick, "clock_tick", "clock"},
    {sound_id::ui_mg_time, "ui_mg_time", "mng_timer"},
    {sound_id::coin_pickup, "coin_pickup", "collect_coin"},
    {sound_id::car_intro, "car_intro", "car_intro"},
    {sound_id::car_move, "car_move", "car_move"},
    {sound_id::hooks_down, "hooks_down", "hooks_down"},
    {sound_id::hooks_up, "hooks_up", "hooks_up_01"},
    {sound_id::car_1_idle, "car_1_idle", "motor_idle_loop_03", 0.6},
    {sound_id::car_1_acc_1, "car_1_acc_1", "car_4_acc_1"},
    {sound_id::car_1_acc_2, "car_1_acc_2", "car_4_acc_3"},
    {sound_id::car_1_acc_3, "car_1_acc_3", "car_4_acc_3"},
    {sound_id::car_1_rev_1, "car_1_rev_1", "car_4_rev"},
    {sound_id::car_2_idle, "car_2_idle", "motor_idle_loop_03", 0.6},
    {sound_id::car_2_acc_1, "car_2_acc_1", "car_2_acc_1_01", 0.7},
    {sound_id::car_2_acc_2, "car_2_acc_2", "car_2_acc_2_01", 0.7},
    {sound_id::car_2_acc_3, "car_2_acc_3", "car_2_acc_3_01", 0.7},
    {sound_id::car_2_rev_1, "car_2_rev_1", "car_2_rev_1", 0.7},
    {sound_id::car_3_idle, "car_3_idle", "car_3_idle", 0.6},
    {sound_id::car_3_acc_1, "car_3_acc_1", "car_3_acc_1_01", 0.7},
    {sound_id::car_3_acc_2, "car_3_acc_2", "car_3_acc_2_01", 0.7},
    {sound_id::car_3_acc_3, "car_3_acc_3", "car_3_acc_2_01", 0.7},
    {sound_id::car_3_rev_1, "car_3_rev_1", "car_3_rev_1_01", 0.7},
    {sound_id::car_4_idle, "car_4_idle", "car_6_idle_01", 0.4},
    {sound_id::car_4_acc_1, "car_4_acc_1", "car_6_acc_1", 0.6},
    {sound_id::car_4_acc_2, "car_4_acc_2", "car_6_acc_2", 0.6},
    {sound_id::car_4_acc_3, "car_4_acc_3", "car_6_acc_3_01", 0.6},
    {sound_id::car_4_rev_1, "car_4_rev_1", "car_6_rev_1", 0.6},
    {sound_id::brick_fire_start_01, "brick_fire_start_01", "brick_fire_start_01"},
    {sound_id::brick_fire_start_02, "brick_fire_start_02", "brick_fire_start_02"},
    {sound_id::brick_fire_start_03, "brick_fire_start_03", "brick_fire_start_03"},
    {sound_id::brick_fire_bum_01, "brick_fire_bum_01", "brick_fire_bum_01"},
    {sound_id::brick_fire_bum_02, "brick_fire_bum_02", "brick_fire_bum_02"},
    {sound_id::brick_fire_bum_03, "brick_fire_bum_03", "brick_fire_bum_03"},
    {sound_id::hill_fall, "hill_fall", "hill_fall"},
    {sound_id::show_popup, "show_popup", "show_popup", 0.6},
    {sound_id::hide_popup, "hide_popup", "hide_popup", 0.5},
    {sound_id::strip_roll, "strip_roll", "strip_roll"},
    {sound_id::on_desk, "on_desk", "on_desk"},
    {sound_id::put_on_decoration, "put_on_decoration", "put_on_decoration"},
    {sound_id::fade_away, "fade_away", "fade_away"},
    {sound_id::put_on_sticker, "put_on_sticker", "put_on_sticker"},
    {sound_id::put_on_tire, "put_on_tire", "put_on_tire_01"},
    {sound_id::back_to_desk, "back_to_desk", "back_on_desk"},
    {sound_id::balloon_pop_01, "balloon_pop_01", "balloon_pop_01"},
    {sound_id::balloon_pop_02, "balloon_pop_02", "balloon_pop_02"},
    {sound_id::balloon_pop_03, "balloon_pop_03", "balloon_pop_03"},
    {sound_id::daily_popup_coins, "daily_popup_coins", "daily_popup_coins"},
    {sound_id::spray_loop, "spray_loop", "spray_loop_01"},
    {sound_id::paintbrush_loop, "paintbrush_loop", "paintbrush_loop"},
    {sound_id::pencil_loop, "pencil_loop", "pencil_loop"},
    {sound_id::put_on_engine_1, "put_on_engine_1", "put_on_engine"},
    {sound_id::put_on_engine_2, "put_on_engine_2", "put_on_engine"},
    {sound_id::put_on_engine_3, "put_on_engine_3", "put_on_engine"},
    {sound_id::put_on_engine_4, "put_on_engine_4", "put_on_engine"},
    {sound_id::touch_engine_1, "touch_engine_1", "touch_engine_1"},
    {sound_id::touch_engine_2, "touch_engine_2", "touch_engine_2"},
    {sound_id::touch_engine_3, "touch_engine_3", "touch_engine_3"},
    {sound_id::touch_engine_4, "touch_engine_4", "touch_engine_4"},
    {sound_id::gas_tank, "gas_tank", "gas_tank_01"},
    {sound_id::water_drive, "water_drive", "water_drive"},
    {sound_id::level_completed_01, "level_completed_01", "celebrate_01"},
    {sound_id::level_completed_02, "level_completed_02", "celebrate_02"},
    {sound_id::level_completed_03, "level_completed_03", "celebrate_03"},
    {sound_id::level_completed_04, "level_completed_04", "celebrate_04"},
    {sound_id::level_completed_05, "level_completed_05", "celebrate_05"},
    {sound_id::level_completed_06, "level_completed_06", "celebrate_06"},
    {sound_id::level_completed_07, "level_completed_07", "celebrate_07"},
    {sound_id::bubble_01, "bubble_01", "bubble_01"},
    {sound_id::bubble_02, "bubble_02", "bubble_02"},
    {sound_id::bubble_03, "bubble_03", "bubble_03"},
    {sound_id::sparkle, "sparkle", "sparkle"},
    {sound_id::blink, "blink", "blink", 0.5},
    {sound_id::factory_touch, "factory_touch", "factory_touch"},
    {sound_id::happy_01, "happy_01", "ha_01"},
    {sound_id::happy_02, "happy_02", "ha_02"},
    {sound_id::happy_03, "happy_03", "ha_02"},
    {sound_id::happy_04, "happy_04", "ha_02"},
    {sound_id::happy_05, "happy_05", "ha_02"},
    {sound_id::happy_drive_01, "happy_drive_01", "happy_drive_12"},
    {sound_id::happy_drive_02, "happy_drive_02", "happy_drive_12"},
    {sound_id::happy_drive_03, "happy_drive_03", "happy_drive_13"},
    {sound_id::happy_drive_04, "happy_drive_04", "happy_drive_14"},
    {sound_id::happy_drive_05, "happy_drive_05", "happy_drive_15"},
    {sound_id::happy_drive_06, "happy_drive_06", "happy_drive_16"},
    {sound_id::happy_drive_07, "happy_drive_07", "happy_drive_17"},
    {sound_id::happy_drive_08, "happy_drive_08", "happy_drive_18"},
    {sound_id::happy_drive_09, "happy_drive_09", "happy_drive_19"},
    {sound_id::surprise_01, "surprise_01", "surprise_01"},
    {sound_id::surprise_02, "surprise_02", "surprise_02"},
    {sound_id::surprise_03, "surprise_03", "surprise_03"},
    {sound_id::surprise_04, "surprise_04", "surprise_04"},
    {sound_id::surprise_05, "surprise_05", "surprise_05"},
    {sound_id::surprise_06, "surprise_06", "surprise_06"},
    {sound_id::surprise_07, "surprise_07", "surprise_07"},
    {sound_id::surprise_08, "surprise_08", "surprise_08"},
    {sound_id::surprise_09, "surprise_09", "surprise_09"},
};

// A row stands at the place of its sound in `sound_id`, so finding one is indexing.
constexpr bool rows_follow_the_ids() {
  // Walks the rows that exist, so this loop alone would accept a table that ends too early; the
  // count after it catches that.
  for (std::size_t place = 0; place < std::size(definitions); ++place) {
    // Row 0 has to carry bg_music, whose value is 0, row 1 map_ambient, and so on; two swapped
    // rows fail at the first of them.
    if (static_cast<std::size_t>(definitions[place].id) != place) return false;
  }
  // The one extra is button_sound, which has an id but no row: 108 rows plus 1 make the 109 of
  // sound_count. An id added without a row breaks this equality.
  return std::size(definitions) + 1 == sound_count;
}
// Turns a misplaced, missing or surplus row into a build error. Without it, find_sound_definition
// would quietly answer with the definition of another sound.
static_assert(rows_follow_the_ids());

using enum sound_id;
// Rows stand in the order of the engine numbers, and within a row the three acc clips run from 1
// to 3. Only ids are kept here, so changing a stem or a volume in the table above reaches the
// engines with no edit to this one.
constexpr by_id<engine_voice, 4> engine_voices = {{{
    {car_1_idle, {car_1_acc_1, car_1_acc_2, car_1_acc_3}, car_1_rev_1},
    {car_2_idle, {car_2_acc_1, car_2_acc_2, car_2_acc_3}, car_2_rev_1},
    {car_3_idle, {car_3_acc_1, car_3_acc_2, car_3_acc_3}, car_3_rev_1},
    {car_4_idle, {car_4_acc_1, car_4_acc_2, car_4_acc_3}, car_4_rev_1},
}}};

}  // namespace

// The span covers the rows only, so a caller that walks it to handle every sound has to deal with
// button_sound separately.
std::span<const sound_definition> sounds_def() {
  return definitions;
}

// The result points into the table itself: callers don't own it and must test it for null before
// use.
const sound_definition* find_sound_definition(sound_id id) {
  const auto place = static_cast<std::size_t>(id);
  // The comparison has to come before the indexing. With 108 rows, surprise_09 has the value 107
  // and finds the last one, while button_sound has 108 and gets null instead of a read past the
  // end.
  return place < std::size(definitions) ? &definitions[place] : nullptr;
}

// Never answers an empty name. Each id without a row gets the same fallback, which is right as
// long as button_sound is the only such id, and the check on the table's size keeps it so.
std::string_view sound_name(sound_id id) {
  const sound_definition* const definition = find_sound_definition(id);
  return definition ? definition->name : "button_sound";
}

// Does no range check of its own, so the caller must make sure that the number is from 1 to 4,
// above all when it comes from stored data.
const engine_voice& engine_voice_of(int engine_id) {
  return engine_voices[engine_id];
}

// The dot is part of the answer, so it can be appended directly to a stem: "clock" becomes
// "clock.caf" for itunes and "clock.ogg" for any other store. The view refers to a literal and
// stays valid after the settings are gone.
std::string_view get_sfx_suffix(const settings& build) {
  return build.targetPlatform == app_store::itunes ? ".caf" : ".ogg";
}

}  // namespace zumbelo
