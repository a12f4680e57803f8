/*
 * Lets many `joint` copies steer one Box2D joint through a shared state. Calls first ask `live_as`
 * for the kind they apply to, so a call that does not suit the joint, such as a motor on a weld,
 * does nothing.
 */
#include "platform/physics/joint.hpp"

#include <box2d/box2d.h>

#include <utility>

#include "platform/geometry.hpp"
#include "platform/physics/joint_state.hpp"
#include "platform/physics/physics_units.hpp"

namespace zumbelo {
namespace {

template <class Kind>
Kind* live_as(const std::shared_ptr<joint_state>& state) {
  return state ? dynamic_cast<Kind*>(state->live) : nullptr;
}

template <class Kind>
void limit(Kind& target, float lower, float upper) {
  // Box2D asserts that the lower limit is not above the upper one, so limits given as 30 and -30
  // become -30 and 30.
  target.SetLimits(b2Min(lower, upper), b2Max(lower, upper));
  target.EnableLimit(true);
}

}  // namespace

joint::operator bool() const {
  return state_ && state_->live;
}

void joint::set_limits(double lower, double upper) const {
  if (auto* pivot = live_as<b2RevoluteJoint>(state_)) {
    limit(*pivot, to_float(to_radians(lower)), to_float(to_radians(upper)));
  } else if (auto* piston = live_as<b2PrismaticJoint>(state_)) {
    limit(*piston, to_metres(lower), to_metres(upper));
  }
}

void joint::enable_motor(double max_torque) const {
  if (auto* pivot = live_as<b2RevoluteJoint>(state_)) {
    pivot->SetMaxMotorTorque(to_float(max_torque));
    pivot->EnableMotor(true);
  }
}

double joint::motor_speed() const {
  return *this ? state_->motor_speed : 0;
}

void joint::set_motor_speed(double speed) const {
  if (auto* pivot = live_as<b2RevoluteJoint>(state_)) {
    state_->motor_speed = speed;
    pivot->SetMotorSpeed(to_float(to_radians(speed)));
  }
}

void joint::remove() const {
  if (!*this) return;
  // Clearing the shared pointer ends all copies at once, including those both bodies hold, so a
  // second `remove` returns early.
  b2Joint* ending = std::exchange(state_->live, nullptr);
  ending->GetBodyA()->GetWorld()->DestroyJoint(ending);
}

}  // namespace zumbelo
