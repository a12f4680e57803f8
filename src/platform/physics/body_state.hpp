#pragma once

#include <box2d/b2_world.h>

#include <memory>
#include <vector>

#include "platform/physics/body.hpp"
#include "platform/physics/joint.hpp"
#include "platform/time/listener_list.hpp"

namespace zumbelo {

/// Ties a Box2D body to its display object, and outlives both for whoever still refers to it.
class body_state : public std::enable_shared_from_this<body_state> {
 public:
  body_state(b2World& world, display_object& object, const body_def& def);

  static body_state& of(b2Fixture& fixture);

  display_object* object() const { return object_; }
  point position() const;

  /// The Box2D body, first moved to wherever the game has put the object; null once it is gone.
  b2Body* synced();
  /// Puts the object where the simulation has taken the body.
  void move_object();

  /// Ends the joint before this body goes.
  void hold(const joint& attached);
  void remove();

  const body_tag type;
  listener_list<const collision_event&> collisions;
  listener_list<const post_collision_event&> post_collisions;

 private:
  display_object* object_;
  /// Known here, so that a fixed body's Box2D memory is not read each frame.
  bool moves_;
  b2Body* body_ = nullptr;
  /// Where the object was when it last agreed with the body.
  point position_;
  double rotation_;
  std::vector<joint> joints_;
  slot farewell_;
};

}  // namespace zumbelo
