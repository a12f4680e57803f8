#pragma once

#include "race/race_base.hpp"

namespace zumbelo {

/// The fuel, as the HUD's bar shows it, and the judgement that a car without any is stranded.
class fuel_tank {
 public:
  fuel_tank(race_base& race, std::function<void()> on_stranded)
      : race_(race), on_stranded_(std::move(on_stranded)) {}

  /// From 1 down to almost 0.
  double level() const { return race_.interface->fuel_bar()->fill->scale_x; }
  bool is_empty() const;

  /// One frame of driving, in which the car has moved by `dx`.
  void burn(double dx);
  void refill();
  /// Ends the low-fuel pulse and the wait for a stranded car.
  void stop_warning();

 private:
  void watch_for_standstill();

  race_base& race_;
  slot& no_headway_ = race_.own_timer("no_headway");
  slot& out_of_gas_ = race_.own_timer("out_of_gas");
  std::function<void()> on_stranded_;
  bool is_gas_low_ = false;
  /// Where the car last made headway with an empty tank.
  std::optional<double> headway_x_;
};

}  // namespace zumbelo
