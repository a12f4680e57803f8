#pragma once

#include "race/pedal_panel.hpp"
#include "race/race_base.hpp"

namespace zumbelo {

/// The driving model: turns the pedals into the speed of the wheels' motors, one frame at a time,
/// and keeps the car on its wheels.
class drivetrain {
 public:
  explicit drivetrain(race_base& race) : race_(race), rig_(race.rig()) {}

  void drive(pedal pressed, bool has_fuel);
  /// Before the start, after a failure and after the finish.
  void halt();
  bool stands_still() const;

  void right_itself() const;

  /// The next frame with gas starts at speed.
  void boost() { boost_speed_ = true; }
  /// Sets the car down there, level and at rest.
  void put_back(point at);
  /// Keeps a car that was put back level for its first frames.
  void hold_level();

 private:
  double accelerated(double speed);
  double slowed(double speed, pedal pressed) const;
  void set_motor_speed(double speed) const;

  race_base& race_;
  car_rig& rig_;
  bool boost_speed_ = false;
  int frames_held_level_ = 0;
};

}  // namespace zumbelo
