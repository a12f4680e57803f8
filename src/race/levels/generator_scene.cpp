/*
 * Moves the game on by one level each time it is shown and returns to the race, or merges the
 * level files after the last level of the last island.
 */
#include "race/levels/generator_scene.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "platform/device/log.hpp"
#include "race/levels/level_file.hpp"

namespace zumbelo {

void generator_scene::show(scene_phase phase) {
  if (phase != scene_phase::did) return;
  if (game.level_id < levels_per_island) {
    ++game.level_id;
  } else if (game.island_id < island_count) {
    ++game.island_id;
    game.level_id = 1;
  } else {
    return merge();
  }
  platform.scenes().go_to(scene_name(scene_id::game_racing));
}

void generator_scene::merge() {
  nlohmann::json islands;
  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      const std::string file = level_file_name(island, level);
      try {
        // Decoding and encoding again checks each file and normalises it. One bad file ends the
        // merge before anything is saved.
        islands[island - 1][level - 1] = encode_level(decode_level(game.utils.loadTable(file)));
      } catch (const bad_level_file& error) {
        return log_line(fmt::format("Cannot merge {}: {}", file, error.what()));
      }
    }
  }
  game.utils.saveTable(islands, "levels_test");
}

}  // namespace zumbelo
