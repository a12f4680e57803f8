/*
 * Declares the scene that holds the world map; it keeps its owner as a game_context for building
 * the map and reaching the notification library.
 */
#pragma once

#include "core/game_scene.hpp"
#include "interface/game_context.hpp"

namespace zumbelo {

class world_map;

/// The hub between races.
class map_scene : public game_scene {
 public:
  explicit map_scene(game_context& owner) : game_scene(owner, scene_id::game_map), game_(owner) {}

  void show(scene_phase phase) override;
  void onBackButtonPressed() override;

 private:
  void build() override;

  game_context& game_;
  ref<world_map> map_;
};

}  // namespace zumbelo
