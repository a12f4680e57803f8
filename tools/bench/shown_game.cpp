#include "bench/shown_game.hpp"

#include "interface/daily_check.hpp"

namespace zumbelo {

void shown_game::visit(std::string_view scene_name, int island, int level) {
  wait_for_scene();
  check_daily_reward(game());
  game().island_id = island;
  game().level_id = level;
  if (!go_to(scene_name)) throw std::runtime_error(fmt::format("no scene {}", scene_name));
  // In the game a change of scene starts within a frame's update, and the end of that update lets
  // go of what the old scene destroyed before the new one is drawn.
  step();
  draw();
  wait(3s);
  draw();
}

}  // namespace zumbelo
