#pragma once

#include <set>

#include "core/keyboard_controll.hpp"
#include "race/pedal_panel.hpp"
#include "race/race_base.hpp"

namespace zumbelo {

/// The controls: the right half of the screen is the gas, the left half the brake, and one button
/// jumps.
class pedals {
 public:
  explicit pedals(race_base& race);

  pedal state() const { return state_; }
  pedal_panel& panel() { return *panel_; }

  /// As if every finger were lifted.
  void release_all();

  /// The last pedal has been let go.
  std::function<void()> on_released;

 private:
  struct half {
    pedal name;
    ref<display_object> area;
    /// Small hands put several fingers down; the pedal is held until the last of them lifts.
    std::set<int> fingers;
  };

  half add_half(pedal name, double direction);
  void pedal_touch(half& touched, const touch_event& event);
  void press(pedal pressed);
  void after_release();
  void try_to_jump();
  void on_key(const keyboard_controll& key);

  race_base& race_;
  /// The brake squeals at most once in this while.
  slot& brake_quiet_ = race_.own_timer("brake_sound_delay");
  half gas_;
  half brake_;
  ref<pedal_panel> panel_;
  pedal state_ = pedal::non;
  std::string last_key_down_;
};

}  // namespace zumbelo
