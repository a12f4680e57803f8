#include "core/sounds_def.hpp"

#include <algorithm>

#include "core/settings/settings.hpp"

namespace zumbelo {
namespace {

constexpr sound_definition definitions[] = {
    {"bg_music", "bg_music_whistle", 0.3},
    {"map_ambient", "map_ambient"},
    {"moto_idle", "motor_idle_loop_03"},
    {"moto_acc_1", "moto_acc_1"},
    {"moto_acc_2", "moto_acc_2"},
    {"moto_brake", "moto_brake"},
    {"moto_crash", "moto_crash", 0.7},
    {"moto_refill", "moto_refill"},
    {"moto_jump", "moto_jump"},
    {"hill_suspension", "hill_suspension"},
    {"hill_off", "acc_3_reverse", 0.5},
    {"surf_star", "surf_star"},
    {"clock_tick", "clock"},
    {"ui_mg_time", "mng_timer"},
    {"coin_pickup", "collect_coin"},
    {"car_intro", "car_intro"},
    {"car_move", "car_move"},
    {"hooks_down", "hooks_down"},
    {"hooks_up", "hooks_up_01"},
    {"car_1_idle", "motor_idle_loop_03", 0.6},
    {"car_1_acc_1", "car_4_acc_1"},
    {"car_1_acc_2", "car_4_acc_3"},
    {"car_1_acc_3", "car_4_acc_3"},
    {"car_1_rev_1", "car_4_rev"},
    {"car_2_idle", "motor_idle_loop_03", 0.6},
    {"car_2_acc_1", "car_2_acc_1_01", 0.7},
    {"car_2_acc_2", "car_2_acc_2_01", 0.7},
    {"car_2_acc_3", "car_2_acc_3_01", 0.7},
    {"car_2_rev_1", "car_2_rev_1", 0.7},
    {"car_3_idle", "car_3_idle", 0.6},
    {"car_3_acc_1", "car_3_acc_1_01", 0.7},
    {"car_3_acc_2", "car_3_acc_2_01", 0.7},
    {"car_3_acc_3", "car_3_acc_2_01", 0.7},
    {"car_3_rev_1", "car_3_rev_1_01", 0.7},
    {"car_4_idle", "car_6_idle_01", 0.4},
    {"car_4_acc_1", "car_6_acc_1", 0.6},
    {"car_4_acc_2", "car_6_acc_2", 0.6},
    {"car_4_acc_3", "car_6_acc_3_01", 0.6},
    {"car_4_rev_1", "car_6_rev_1", 0.6},
    {"brick_fire_start_01", "brick_fire_start_01"},
    {"brick_fire_start_02", "brick_fire_start_02"},
    {"brick_fire_start_03", "brick_fire_start_03"},
    {"brick_fire_bum_01", "brick_fire_bum_01"},
    {"brick_fire_bum_02", "brick_fire_bum_02"},
    {"brick_fire_bum_03", "brick_fire_bum_03"},
    {"hill_fall", "hill_fall"},
    {"show_popup", "show_popup", 0.6},
    {"hide_popup", "hide_popup", 0.5},
    {"strip_roll", "strip_roll"},
    {"on_desk", "on_desk"},
    {"put_on_decoration", "put_on_decoration"},
    {"fade_away", "fade_away"},
    {"put_on_sticker", "put_on_sticker"},
    {"put_on_tire", "put_on_tire_01"},
    {"back_to_desk", "back_on_desk"},
    {"balloon_pop_01", "balloon_pop_01"},
    {"balloon_pop_02", "balloon_pop_02"},
    {"balloon_pop_03", "balloon_pop_03"},
    {"daily_popup_coins", "daily_popup_coins"},
    {"spray_loop", "spray_loop_01"},
    {"paintbrush_loop", "paintbrush_loop"},
    {"pencil_loop", "pencil_loop"},
    {"put_on_engine_1", "put_on_engine"},
    {"put_on_engine_2", "put_on_engine"},
    {"put_on_engine_3", "put_on_engine"},
    {"put_on_engine_4", "put_on_engine"},
    {"touch_engine_1", "touch_engine_1"},
    {"touch_engine_2", "touch_engine_2"},
    {"touch_engine_3", "touch_engine_3"},
    {"touch_engine_4", "touch_engine_4"},
    {"gas_tank", "gas_tank_01"},
    {"water_drive", "water_drive"},
    {"level_completed_01", "celebrate_01"},
    {"level_completed_02", "celebrate_02"},
    {"level_completed_03", "celebrate_03"},
    {"level_completed_04", "celebrate_04"},
    {"level_completed_05", "celebrate_05"},
    {"level_completed_06", "celebrate_06"},
    {"level_completed_07", "celebrate_07"},
    {"bubble_01", "bubble_01"},
    {"bubble_02", "bubble_02"},
    {"bubble_03", "bubble_03"},
    {"sparkle", "sparkle"},
    {"blink", "blink", 0.5},
    {"factory_touch", "factory_touch"},
    {"happy_01", "ha_01"},
    {"happy_02", "ha_02"},
    {"happy_03", "ha_02"},
    {"happy_04", "ha_02"},
    {"happy_05", "ha_02"},
    {"happy_drive_01", "happy_drive_12"},
    {"happy_drive_02", "happy_drive_12"},
    {"happy_drive_03", "happy_drive_13"},
    {"happy_drive_04", "happy_drive_14"},
    {"happy_drive_05", "happy_drive_15"},
    {"happy_drive_06", "happy_drive_16"},
    {"happy_drive_07", "happy_drive_17"},
    {"happy_drive_08", "happy_drive_18"},
    {"happy_drive_09", "happy_drive_19"},
    {"surprise_01", "surprise_01"},
    {"surprise_02", "surprise_02"},
    {"surprise_03", "surprise_03"},
    {"surprise_04", "surprise_04"},
    {"surprise_05", "surprise_05"},
    {"surprise_06", "surprise_06"},
    {"surprise_07", "surprise_07"},
    {"surprise_08", "surprise_08"},
    {"surprise_09", "surprise_09"},
};

}  // namespace

std::span<const sound_definition> sounds_def() {
  return definitions;
}

const sound_definition* find_sound_definition(std::string_view name) {
  const auto* const found = std::ranges::find(definitions, name, &sound_definition::name);
  return found == std::end(definitions) ? nullptr : found;
}

std::string_view get_sfx_suffix(const settings& build) {
  return build.targetPlatform == app_store::itunes ? ".caf" : ".ogg";
}

}  // namespace zumbelo
