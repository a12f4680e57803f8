#pragma once

#include "core/scene_names.hpp"
#include "support/test_game.hpp"

namespace zumbelo {

inline constexpr point gas_pedal{400, 200};

/// A moment in every scene that a player can reach, ending on the map.
inline void tour_the_scenes(test_game& game) {
  for (const auto scene : {scene_names::game_factory, scene_names::game_customization}) {
    game.enter(scene);
    game.wait(500ms);
    EXPECT_EQ(game.scene(), scene);
  }
  game.game().island_id = game.game().level_id = 1;
  game.enter(scene_names::game_racing);
  game.touch(touch_phase::began, gas_pedal);
  game.wait(1s);
  game.touch(touch_phase::ended, gas_pedal);
  game.enter(scene_names::game_restart);
  game.wait(1s);
  game.wait_for_scene();
  game.enter(scene_names::game_map);
  game.wait(1s);
  EXPECT_EQ(game.scene(), scene_names::game_map);
}

}  // namespace zumbelo
