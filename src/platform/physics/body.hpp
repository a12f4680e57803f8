#pragma once

#include <functional>
#include <memory>

#include "platform/physics/body_def.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

class body_state;
class display_object;
struct collision_event;
struct post_collision_event;

/// Refers to the body of a display object. Move or turn it by setting the object's x, y and
/// rotation. Every call is harmless when it is empty or the body is gone.
class body {
 public:
  body() = default;
  explicit body(std::shared_ptr<body_state> state) : state_(std::move(state)) {}

  explicit operator bool() const { return object() != nullptr; }
  bool operator==(const body&) const = default;

  /// Null once the body is gone.
  display_object* object() const;
  /// Like `position`, still known after the body is gone.
  bool is(body_tag type) const;
  point position() const;
  double mass() const;

  /// Content units a second.
  point linear_velocity() const;
  void set_linear_velocity(point velocity) const;
  /// Degrees a second.
  void set_angular_velocity(double velocity) const;

  double linear_damping() const;
  void set_linear_damping(double damping) const;
  void set_angular_damping(double damping) const;
  void set_gravity_scale(double scale) const;

  /// In kg m/s, at a point in the coordinates of the object's x and y.
  void apply_linear_impulse(point impulse, point at) const;
  /// In kg m^2/s, clockwise, not scaled in any way.
  void apply_angular_impulse(double impulse) const;

  // Listeners run after the step, so they may make, move and destroy whatever they like.
  handle on_collision(scope& owner, std::function<void(const collision_event&)> listener) const;
  handle on_post_collision(scope& owner,
                           std::function<void(const post_collision_event&)> listener) const;

  /// Ends the body, its joints and its contacts; the object stays. Destroying the object does too.
  void remove() const;

 private:
  friend class physics_world;

  std::shared_ptr<body_state> state_;
};

enum class collision_phase { began, ended };

/// Two fixtures have begun or ceased to touch.
struct collision_event {
  collision_phase phase = collision_phase::began;
  body other;
  /// The listening body's fixture: its index, from 0, in `body_def::fixtures`.
  int own_fixture = 0;
};

/// Two solid fixtures have pushed each other during the step.
struct post_collision_event {
  body other;
  /// The impulse that kept them apart, in kg m/s.
  double force = 0;
};

}  // namespace zumbelo
