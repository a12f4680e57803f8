#pragma once

#include "race/race_base.hpp"
#include "race/track/pickup_layout.hpp"

namespace zumbelo {

/// A coin or a fuel can, bobbing until the car touches it.
class pickup : public base_object {
 public:
  pickup(context& owner, bool is_a_coin);

  void start_bobbing(milliseconds delay);
  void stop();

  const bool is_coin;
  /// Changes whenever its hill gives it up, so that a hill can tell whether it is still its own.
  int use = 0;
  /// A picked coin's flight to the counter, one tween for each axis.
  slot& flight_x = own_transition("x");
  slot& flight_y = own_transition("y");

 private:
  void bob(double base_y, bool upwards);
};

/// The coins and fuel cans of a race: placing them, picking them, and flying coins to the counter.
class pickups {
 public:
  explicit pickups(race_base& race) : race_(race) {}

  /// What a hill keeps of one that it has placed.
  struct ticket {
    ref<pickup> item;
    int use;
  };

  ticket add(const pickup_spot& spot);
  /// Takes it off the track, unless it has flown away.
  void take_back(const ticket& placed);

  /// The race is being left: no coin is lost on its way to the counter.
  void bank_flying_coins();

  std::function<void()> on_refuel;

 private:
  void pick_coin(const ref<pickup>& coin);
  void pick_gas(pickup& can);
  void bank(const ref<pickup>& coin);
  void park(const ref<pickup>& item);

  race_base& race_;
  std::vector<ref<pickup>> flying_;
};

}  // namespace zumbelo
