#pragma once

#include "core/game_scene.hpp"

namespace zumbelo {

/// Between two races in generation mode: steps to the next level, and after the last one merges
/// all their files into "levels_test".
class generator_scene : public game_scene {
 public:
  explicit generator_scene(context& owner)
      : game_scene(owner, scene_id::level_generator, {.logs_screen = false}) {}

  void show(scene_phase phase) override;

 private:
  void build() override { make_root(); }
  void merge();
};

}  // namespace zumbelo
