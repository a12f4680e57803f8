#pragma once

#include <box2d/b2_world_callbacks.h>

#include <variant>
#include <vector>

#include "platform/physics/body.hpp"

namespace zumbelo {

/// Keeps contacts until after the step: Box2D reports them at a time when nothing may be changed.
class contact_queue final : public b2ContactListener {
 public:
  void deliver(runtime& platform);

 private:
  struct entry {
    std::shared_ptr<body_state> target;
    std::variant<collision_event, post_collision_event> event;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  void add_collision(collision_phase phase, b2Fixture& own, b2Fixture& other);
  void add_post_collision(double force, b2Fixture& own, b2Fixture& other);

  std::vector<entry> entries_;
  /// Those being delivered; both lists keep their room from frame to frame.
  std::vector<entry> delivered_;
};

}  // namespace zumbelo
