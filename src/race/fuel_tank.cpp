/*
 * Burns fuel by distance and motor speed, with the HUD bar's scale as the only store of the level.
 * Once the tank is empty, two timers can report the car stranded: one for no headway, one for
 * rest.
 */
#include "race/fuel_tank.hpp"

#include <cmath>

namespace zumbelo {
namespace {

constexpr double empty_level = 0.00001;
constexpr double low_level = 0.25;
constexpr double least_headway = 10;

}  // namespace

bool fuel_tank::is_empty() const {
  return level() <= empty_level;
}

void fuel_tank::burn(double dx) {
  fuel_gauge& bar = *race_.interface->fuel_bar();
  // Moving by 25 at motor speed 1000 uses 0.01 + 0.0002, before the car's multiplier. Rolling
  // backwards costs nothing for distance.
  const double used = std::max(0.0, dx / 2500) + race_.motor_speed() / 5'000'000;
  bar.fill->scale_x = std::max(level() - used * race_.rig().gas_multiplier, empty_level);

  if (level() < low_level && !std::exchange(is_gas_low_, true)) bar.bounce(true);
  if (is_empty()) watch_for_standstill();
}

// A car that rolls may yet reach a can. One that only rocks in a dip would never come to rest.
void fuel_tank::watch_for_standstill() {
  const double x = race_.chassis().x;
  if (!headway_x_ || x > *headway_x_ + least_headway) {
    headway_x_ = x;
    no_headway_ = race_.after(5s, on_stranded_);
  }

  const point velocity = race_.rig().chassis.linear_velocity();
  const bool is_at_rest =
      race_.motor_speed() <= 0 && std::abs(velocity.x) + std::abs(velocity.y) < 1;
  // Started only once, since restarting it each frame would put it off for ever.
  if (is_at_rest && !out_of_gas_) out_of_gas_ = race_.after(250ms, on_stranded_);
}

void fuel_tank::refill() {
  race_.interface->fuel_bar()->fill->scale_x = 1;
  is_gas_low_ = false;
  stop_warning();
}

void fuel_tank::stop_warning() {
  race_.interface->fuel_bar()->bounce(false);
  out_of_gas_.cancel();
  no_headway_.cancel();
  headway_x_.reset();
}

}  // namespace zumbelo
