#include <filesystem>

#include "core/scene_names.hpp"
#include "drive/driver.hpp"
#include "platform/device/files.hpp"
#include "race/levels/level_file.hpp"

int main(int argc, char** argv) {
  using namespace zumbelo;
  if (argc != 2) return 2;
  driver game(parse_options({}, true));
  game.wait_for_scene();
  game.game().generation_mode = [](int island, int level) { return island * 100 + level; };
  game.go_to(scene_names::game_racing);
  const files& documents = game.platform().files();
  while (!documents.exists("levels_test")) game.step();

  for (int island = 1; island <= island_count; ++island) {
    for (int level = 1; level <= levels_per_island; ++level) {
      const std::string name = level_file_name(island, level);
      std::filesystem::copy_file(*documents.path(name), std::filesystem::path(argv[1]) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}
