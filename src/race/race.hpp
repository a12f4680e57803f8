#pragma once

#include "race/backdrop.hpp"
#include "race/drivetrain.hpp"
#include "race/engine_sounds.hpp"
#include "race/fuel_tank.hpp"
#include "race/pedals.hpp"
#include "race/race_particles.hpp"
#include "race/sky.hpp"
#include "race/track/track.hpp"

namespace zumbelo {

/// One drive through one level. It ties its parts together, frame by frame, and decides when the
/// race is paused, failed, continued and finished.
class race : public race_base {
 public:
  /// `records` is empty in generation mode.
  race(game_context& owner, int island_id, int level_id, level_file records);

  const race_track& track() const { return track_; }
  double fuel() const { return tank_.level(); }

  /// Generation mode: pushes the car through the whole level at once, and answers the track.
  const level_file& generate();

  /// The scene is being left.
  void leave();

 private:
  void on_destroy() override;

  /// How far the car has moved since the camera last followed it.
  double camera_lag() const;
  void on_frame();
  void drive(double dx);
  void measure_distance();
  void open_level_completed_popup();

  void toggle_pause();
  void apply_pause();
  void fail_race();
  void continue_race();

  sky sky_{*this};
  backdrop backdrop_{*this};
  pedals pedals_{*this};
  fuel_tank tank_{*this, [this] { fail_race(); }};
  drivetrain drivetrain_{*this};
  engine_sounds sounds_{*this};
  race_particles particles_{*this};
  pickups pickups_{*this};
  clusters clusters_{*this};
  race_track track_;

  handle loop_;
  slot& show_over_ = own_timer("show_over");
  // Two reasons to stand still, so that ending one never ends the other.
  bool paused_by_player_ = false;
  bool awaits_continue_ = false;
  bool has_celebrated_ = false;
};

}  // namespace zumbelo
