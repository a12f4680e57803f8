#include "race/drivetrain.hpp"

#include <algorithm>
#include <cmath>

namespace zumbelo {
namespace {

/// The steps of speed below are those for 30 frames a second.
constexpr double frame_factor = 30.0 / frames_per_second;
/// At full strength the slow cars hardly cross water; much weaker, and cars flip over.
constexpr double righting_strength = 0.1;

double towards_zero(double value, double step) {
  return std::copysign(std::max(0.0, std::abs(value) - step * frame_factor), value);
}

}  // namespace

void drivetrain::drive(pedal pressed, bool has_fuel) {
  const double speed = race_.motor_speed();
  set_motor_speed(pressed == pedal::forward && has_fuel ? accelerated(speed)
                                                        : slowed(speed, pressed));
}

double drivetrain::accelerated(double speed) {
  const double engine = rig_.engine_multiplier;
  if (std::exchange(boost_speed_, false)) speed = 1000 * engine * engine;
  if (speed < 3000 * engine * engine && (rig_.is_on_floor == true || speed < 500)) {
    speed += 9 * engine * (2 - 0.5 * std::min(speed / 1000, 1.0)) * frame_factor;
  }
  return rig_.is_on_floor == false ? towards_zero(speed, 5) : speed;
}

double drivetrain::slowed(double speed, pedal pressed) const {
  const bool on_ground = rig_.is_on_floor == true;
  if (pressed == pedal::backward) return towards_zero(speed, on_ground ? 65 : 15);
  return towards_zero(speed, on_ground ? 40 : 25);
}

void drivetrain::halt() {
  set_motor_speed(towards_zero(race_.motor_speed(), 250));
  const point velocity = rig_.chassis.linear_velocity();
  rig_.chassis.set_linear_velocity({towards_zero(velocity.x, 15), velocity.y});
}

bool drivetrain::stands_still() const {
  return race_.motor_speed() == 0 && rig_.chassis.linear_velocity().x == 0;
}

// The front wheel's rim runs a little slower than the rear one's, whatever their sizes.
void drivetrain::set_motor_speed(double speed) const {
  const constants::car_parts& parts = race_.car->parts();
  rig_.pivotJoint(1).set_motor_speed(speed);
  rig_.pivotJoint(2).set_motor_speed(speed * 0.9 * parts.wheel_1.scale / parts.wheel_2.scale);
}

// Where something drags at the car, and in the air, its nose is pressed down a little.
void drivetrain::right_itself() const {
  const double wanted =
      (rig_.chassis.linear_damping() > 0 ? 30 : 0) + (rig_.is_on_floor == false ? 15 : 0);
  rig_.chassis.apply_angular_impulse((wanted - race_.chassis().rotation) * righting_strength);
}

void drivetrain::put_back(point at) {
  race_.chassis().set_position(at);
  rig_.rotate_to_zero();
  rig_.reset_wheels();
  rig_.halt();
  frames_held_level_ = 5;
}

void drivetrain::hold_level() {
  if (frames_held_level_ == 0) return;
  --frames_held_level_;
  rig_.rotate_to_zero();
}

}  // namespace zumbelo
