/*
 * Keeps a Box2D body and its display object in agreement. What the game changes goes to Box2D
 * through `synced`, and what the simulation changes comes back through `move_object`. Both
 * maintain the position and rotation last agreed on, and a difference from those is how a move by
 * the game is noticed. `remove` parts the two for good, whether it is called directly or by the
 * object's destruction.
 */
#include "platform/physics/body_state.hpp"

#include <box2d/box2d.h>

#include <bit>

#include "platform/display/display_object.hpp"
#include "platform/geometry.hpp"
#include "platform/physics/physics_units.hpp"

namespace zumbelo {

body_state::body_state(b2World& world, display_object& object, const body_def& def)
    : type(def.type),
      object_(&object),
      moves_(def.motion == body_motion::dynamic),
      position_(object.position()),
      rotation_(object.rotation) {
  b2BodyDef made;
  made.type = def.motion == body_motion::dynamic ? b2_dynamicBody : b2_staticBody;
  made.position = to_metres(position_);
  made.angle = to_float(to_radians(rotation_));
  made.userData.pointer = std::bit_cast<std::uintptr_t>(this);
  body_ = world.CreateBody(&made);
  farewell_ = object.when_destroyed([this] { remove(); });
}

body_state& body_state::of(b2Fixture& fixture) {
  return *std::bit_cast<body_state*>(fixture.GetBody()->GetUserData().pointer);
}

point body_state::position() const {
  return object_ ? object_->position() : position_;
}

b2Body* body_state::synced() {
  if (body_ && (object_->position() != position_ || object_->rotation != rotation_)) {
    position_ = object_->position();
    rotation_ = object_->rotation;
    body_->SetTransform(to_metres(position_), to_float(to_radians(rotation_)));
  }
  return body_;
}

void body_state::move_object() {
  if (!body_ || !moves_) return;
  position_ = to_units(body_->GetPosition());
  rotation_ = to_degrees(body_->GetAngle());
  object_->set_position(position_);
  object_->rotation = rotation_;
}

void body_state::hold(const joint& attached) {
  // Joints that ended on their own are dropped here, so the list does not keep growing.
  std::erase_if(joints_, [](const joint& held) { return !held; });
  joints_.push_back(attached);
}

void body_state::remove() {
  if (!body_) return;
  // Joints go first: `DestroyBody` would free them itself and leave their `live` pointers
  // dangling.
  for (const joint& held : std::exchange(joints_, {})) held.remove();
  collisions.clear();
  post_collisions.clear();
  farewell_.cancel();
  position_ = std::exchange(object_, nullptr)->position();
  body_->GetWorld()->DestroyBody(body_);
  body_ = nullptr;
}

}  // namespace zumbelo
