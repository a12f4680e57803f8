#pragma once

#include "core/game_scene.hpp"
#include "interface/game_context.hpp"

namespace zumbelo {

class title_screen;

/// The first scene, and the only one from which the game can be left.
class menu_scene : public game_scene {
 public:
  explicit menu_scene(game_context& owner);

  void show(scene_phase phase) override;
  void hide(scene_phase phase) override;
  void onBackButtonPressed() override;

 private:
  void build() override;
  void ask_to_exit();

  game_context& game_;
  ref<title_screen> title_;
};

}  // namespace zumbelo
