/*
 * Passes calls on a body to Box2D, converting units on the way. The methods work on a shared
 * state, so they are const even where they change the body. `live` gives the Box2D body, or null
 * when there is no state or no body behind it; setters then do nothing and getters return zero.
 */
#include "platform/physics/body.hpp"

#include <box2d/b2_body.h>

#include "platform/geometry.hpp"
#include "platform/physics/body_state.hpp"
#include "platform/physics/physics_units.hpp"

namespace zumbelo {
namespace {

b2Body* live(const std::shared_ptr<body_state>& state) {
  return state ? state->synced() : nullptr;
}

}  // namespace

// Asks the state alone, as `is` and `position` do, without going through `live`.
display_object* body::object() const {
  return state_ ? state_->object() : nullptr;
}

bool body::is(body_tag type) const {
  return state_ && state_->type == type;
}

point body::position() const {
  return state_ ? state_->position() : point{};
}

// Box2D also reports 0 for bodies that are not dynamic, so 0 does not prove the body gone.
double body::mass() const {
  const b2Body* self = live(state_);
  return self ? self->GetMass() : 0;
}

point body::linear_velocity() const {
  const b2Body* self = live(state_);
  return self ? to_units(self->GetLinearVelocity()) : point{};
}

void body::set_linear_velocity(point velocity) const {
  if (b2Body* self = live(state_)) self->SetLinearVelocity(to_metres(velocity));
}

void body::set_angular_velocity(double velocity) const {
  // Box2D counts in radians: 180 degrees a second becomes about 3.14.
  if (b2Body* self = live(state_)) self->SetAngularVelocity(to_float(to_radians(velocity)));
}

double body::linear_damping() const {
  const b2Body* self = live(state_);
  return self ? self->GetLinearDamping() : 0;
}

void body::set_linear_damping(double damping) const {
  if (b2Body* self = live(state_)) self->SetLinearDamping(to_float(damping));
}

void body::set_angular_damping(double damping) const {
  if (b2Body* self = live(state_)) self->SetAngularDamping(to_float(damping));
}

// Box2D does not wake a sleeping body for this.
void body::set_gravity_scale(double scale) const {
  if (b2Body* self = live(state_)) self->SetGravityScale(to_float(scale));
}

void body::apply_linear_impulse(point impulse, point at) const {
  // Only the point is a length and turns into metres. Away from the centre of mass the impulse
  // also changes the spin, and `true` wakes a sleeping body.
  if (b2Body* self = live(state_))
    self->ApplyLinearImpulse(to_vector(impulse), to_metres(at), true);
}

void body::apply_angular_impulse(double impulse) const {
  if (b2Body* self = live(state_)) self->ApplyAngularImpulse(to_float(impulse), true);
}

handle body::on_collision(scope& owner,
                          std::function<void(const collision_event&)> listener) const {
  // When the body tests false, the listener is dropped and the caller gets an empty handle.
  return *this ? state_->collisions.add(owner, std::move(listener)) : handle();
}

handle body::on_post_collision(scope& owner,
                               std::function<void(const post_collision_event&)> listener) const {
  return *this ? state_->post_collisions.add(owner, std::move(listener)) : handle();
}

void body::remove() const {
  // A copy, because this very reference may live in one of the listeners that go with the body.
  if (const auto state = state_) state->remove();
}

}  // namespace zumbelo
