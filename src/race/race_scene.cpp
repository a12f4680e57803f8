/*
 * Hosts one race as a scene: it switches on multitouch and physics, builds the race or generates
 * its level, and undoes both settings when destroyed. `race_` stays null if the level cannot be
 * decoded, so every later handler checks it, and `show` then goes on to the map.
 */
#include "race/race_scene.hpp"

#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "platform/device/log.hpp"
#include "platform/input/input.hpp"
#include "race/race.hpp"

namespace zumbelo {

race_scene::race_scene(game_context& owner)
    : game_scene(owner, scene_id::game_racing, {.root_ends = scene_phase::did}), game_(owner) {}

void race_scene::build() {
  game.multitouch = true;
  platform.input().set_multitouch(true);
  // Has to run before the race is built, whose constructors already add bodies and joints.
  platform.physics().start();
  game_.generation_mode ? generate_level() : build_race();
  listen<system_event>([this](system_event event) { pause_when_suspended(event); });
}

void race_scene::build_race() {
  const std::string file = "levels/" + level_file_name(game.island_id, game.level_id);
  try {
    level_file records = decode_level(game.utils.loadTable(file, directory::resource));
    // A `bad_level_file` thrown here or while decoding is logged and leaves `race_` null; other
    // exceptions are not caught.
    race_ = make_root<race>(game_, game.island_id, game.level_id, std::move(records));
  } catch (const bad_level_file& error) {
    log_line(fmt::format("Cannot race {}: {}", file, error.what()));
  }
  if (game.tarvik_settings.debug) log_coin_totals();
}

void race_scene::generate_level() {
  race_ = make_root<race>(game_, game.island_id, game.level_id, level_file{});
  game.utils.saveTable(encode_level(race_->generate()),
                       level_file_name(game.island_id, game.level_id));
}

void race_scene::log_coin_totals() const {
  const nlohmann::json islands = game.utils.loadTable("levels/coins", directory::resource);
  double total = 0;
  for (const auto& levels : as_list(islands)) {
    double sum = 0;
    // An entry that is not a number counts as zero.
    for (const auto& coins : as_list(levels)) sum += as_number(coins).value_or(0);
    game.debug_log("GAME_RACING", "ISLAND COINS: {}", sum);
    total += sum;
  }
  game.debug_log("GAME_RACING", "TOTAL COINS: {}", total);
}

void race_scene::show(scene_phase phase) {
  // Moves on only once the scene is fully shown, not while the transition into it is still
  // running.
  if (phase != scene_phase::did) return;
  if (!race_) {
    game.go_to_scene(scene_id::game_map);
  } else if (game_.generation_mode) {
    after(100ms, [this] { platform.scenes().go_to(scene_name(scene_id::level_generator)); });
  }
}

void race_scene::hide(scene_phase phase) {
  // Before the next scene is built, which shows the coins.
  if (phase == scene_phase::will && race_) race_->leave();
  game_scene::hide(phase);
}

void race_scene::on_destroy() {
  game.multitouch = false;
  platform.input().set_multitouch(false);
  platform.physics().stop();
}

void race_scene::onBackButtonPressed() {
  // Takes the same way as the pause button on the screen, so both behave alike.
  if (race_) race_->interface->go_back(button_kind::pause);
}

void race_scene::pause_when_suspended(system_event event) {
  if (event.type != system_event_type::suspend || !race_ || !visible) return;
  // The checks keep the press away from a race that already stands still or is over.
  if (!race_->is_paused() && !race_->race_stopped) race_->interface->press(button_kind::pause);
}

}  // namespace zumbelo
