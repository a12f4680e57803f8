#pragma once

#include "car/car_base.hpp"
#include "car/object_type.hpp"
#include "platform/physics/physics_world.hpp"

namespace zumbelo {

/// A car as a physical vehicle: a chassis that carries the art, two driven wheels on short shocks,
/// and two swinging weights that steady it. It starts at the centre of the content area.
class car_rig {
 public:
  car_rig(car_base& owner, const by_id<ref<image>, 2>& wheels);

  /// Its object is the car's `everything`.
  body chassis;
  /// The motor of the rear wheel (1) or the front wheel (2).
  const joint& pivotJoint(int slot) const { return axles_[slot].pivotJoint; }

  const double gas_multiplier;
  const double engine_multiplier;
  /// Absent until the car first touches the ground.
  std::optional<bool> is_on_floor;
  /// How many of the car's parts are in water, and in fog or bubbles; the race counts them.
  int water = 0;
  int fog = 0;

  void jump() const;
  /// Stops the motors and hangs the weights anew.
  void reset_wheels();
  /// Puts the chassis level and every other part back on its mount; velocities stay.
  void rotate_to_zero();
  /// Takes all speed and spin from every part.
  void halt() const;

 private:
  struct axle {
    /// From the centre of the level chassis.
    point offset;
    body shock_base;
    body wheel;
    body rotate_base;
    joint pivotJoint;
  };

  void add_chassis();
  void add_shock_base(int slot);
  void add_wheel(int slot, const ref<image>& picture);
  void add_rotate_bases(double swing);
  body add_unseen_box(extent size, point at, const fixture_def& fixture);
  void test_ground(const collision_event& contact);

  car_base& car_;
  /// Asks, a moment after a touch of the ground, whether the car is still near it.
  slot& ground_check_ = car_.own_timer("ground_check");
  physics_world& world_;
  by_id<axle, 2> axles_;
};

}  // namespace zumbelo
