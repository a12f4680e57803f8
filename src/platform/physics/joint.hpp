#pragma once

#include <memory>

namespace zumbelo {

struct joint_state;

/// Refers to a joint, which ends with either of its bodies. Every call is harmless after that.
class joint {
 public:
  joint() = default;
  explicit joint(std::shared_ptr<joint_state> state) : state_(std::move(state)) {}

  explicit operator bool() const;

  /// Degrees for a pivot, content units for a piston.
  void set_limits(double lower, double upper) const;

  /// Switches a pivot's motor on; the torque is in N m.
  void enable_motor(double max_torque) const;
  /// Degrees a second, clockwise: exactly the value that was last set.
  double motor_speed() const;
  void set_motor_speed(double speed) const;

  void remove() const;

 private:
  std::shared_ptr<joint_state> state_;
};

}  // namespace zumbelo
