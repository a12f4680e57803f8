#pragma once

#include "core/game_scene.hpp"

namespace zumbelo {

/// A short stop-over that goes straight back, and so builds the previous scene anew.
class restart_scene : public game_scene {
 public:
  explicit restart_scene(context& owner)
      : game_scene(owner, scene_id::game_restart, {.particles = false}) {}

  void show(scene_phase phase) override;

 private:
  void build() override;
};

}  // namespace zumbelo
