/*
 * Makes level files by sending a real game into the racing scene with seeds supplied through
 * `generation_mode`, then reading back what the game saved. A single level comes from its own
 * file; the batch comes from one merged document, which is split here and counted for coins. Both
 * routes set the mode before `start_at`, because entering the scene is what sets generation off.
 */
#include "levels/generation.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/scene_names.hpp"
#include "platform/device/files.hpp"

namespace zumbelo {

track_generator::track_generator() : game_(parse_options({}, true)) {}

std::string track_generator::generate(int island, int level, std::uint64_t seed) {
  const std::string name = level_file_name(island, level);
  // With the old file gone, `saved` throws when the game writes nothing, instead of handing back
  // an earlier track.
  game_.platform().files().remove(name);
  game_.game().generation_mode = [seed](int, int) { return seed; };
  start_at(island, level);
  return saved(name);
}

std::map<std::string, std::string> track_generator::generate_all(const seed_table& seeds) {
  game_.game().generation_mode = [seeds](int island, int level) { return seeds[island][level]; };
  start_at(1, 1);
  // Each level takes a fraction of a second of game time.
  game_.wait(island_count * levels_per_island * 1s);

  const auto merged = nlohmann::json::parse(saved("levels_test"));
  std::map<std::string, std::string> files;
  nlohmann::json coins;
  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      // The merged arrays count from 0, seeds and file names from 1: level 3-12 is at [2][11].
      const nlohmann::json& track = merged.at(island - 1).at(level - 1);
      files[level_file_name(island, level)] = track.dump();
      coins[island - 1][level - 1] = count_coins(decode_level(track), island, level);
    }
  }
  files["coins"] = coins.dump();
  return files;
}

void track_generator::start_at(int island, int level) {
  game_.wait_for_scene();
  game_.game().island_id = island;
  game_.game().level_id = level;
  game_.platform().scenes().go_to(scene_names::game_racing);
}

std::string track_generator::saved(const std::string& name) {
  const auto text = game_.platform().files().read(name);
  if (!text) throw std::runtime_error("the game has not saved " + name);
  return *text;
}

int count_coins(const level_file& track, int island, int level) {
  const level_def definition = levels_def(island, level);
  int index = 0;
  int coins = 0;
  for (const hill_record& hill : track) {
    // Hills are numbered from 1 here, as the index goes up before its first use.
    const auto spots = lay_out_pickups(hill, {hill, hill.x}, ++index, island, definition);
    coins += static_cast<int>(std::ranges::count_if(spots, &pickup_spot::is_coin));
  }
  return coins;
}

}  // namespace zumbelo
