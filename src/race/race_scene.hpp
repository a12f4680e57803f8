#pragma once

#include "core/game_scene.hpp"
#include "interface/game_context.hpp"

namespace zumbelo {

class race;

/// The race of the level that `island_id` and `level_id` name.
class race_scene : public game_scene {
 public:
  explicit race_scene(game_context& owner);

  void show(scene_phase phase) override;
  void hide(scene_phase phase) override;
  void onBackButtonPressed() override;

  /// Null when the level could not be loaded.
  const race* current_race() const { return race_.get(); }

 private:
  void build() override;
  void on_destroy() override;
  void build_race();
  void generate_level();
  void log_coin_totals() const;
  void pause_when_suspended(system_event event);

  game_context& game_;
  ref<race> race_;
};

}  // namespace zumbelo
