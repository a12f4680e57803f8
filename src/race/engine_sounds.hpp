#pragma once

#include "race/race_base.hpp"

namespace zumbelo {

/// The engine's idling, revving up and down, and the wash of the wheels in water.
class engine_sounds {
 public:
  explicit engine_sounds(race_base& race) : race_(race) {}

  /// Once a frame.
  void update(bool is_revving);
  /// The car is coasting or braking; when it has become slow, the rev sound dies away.
  void fade_when_slow();
  void stop_engine_sounds();
  void cancel_all_loops() { idle_loop_.stop(); }

  /// Follows the car's count of parts in water.
  void play_water_sound();

 private:
  const engine_voice& voice() const;
  void accelerate(int gear);
  void rev_down();

  race_base& race_;
  /// Starts the next clip of speeding up as the one playing ends.
  slot& acc_sound_ = race_.own_timer("acc_sound");
  channel idle_loop_;
  channel acc_channel_;
  channel water_sound_;
  bool is_accelerating_ = false;
};

}  // namespace zumbelo
