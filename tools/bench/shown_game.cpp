#include "bench/shown_game.hpp"

#include "interface/daily_check.hpp"

namespace zumbelo {

void shown_game::visit(std::string_view scene_name, int island, int level) {
  wait_for_scene();
  check_daily_reward(game());
  game().island_id = island;
  game().level_id = level;
  if (!go_to(scene_name)) throw std::runtime_error(fmt::format("no scene {}", scene_name));
  draw();
  wait(3s);
  draw();
}

}  // namespace zumbelo
