#pragma once

#include <memory>
#include <vector>

#include "platform/physics/body.hpp"
#include "platform/physics/joint.hpp"

namespace zumbelo {

struct ray_hit {
  body target;
  point position;
};

/// Rigid bodies on display objects, at 30 content units a metre, with continuous collision
/// detection and no sleeping. The world's coordinates are each object's own x and y: its parents
/// and its scale do not count.
class physics_world {
 public:
  explicit physics_world(runtime& platform);
  ~physics_world();

  /// Lets time run, at first or after `pause`.
  void start() { running_ = true; }
  void pause() { running_ = false; }
  /// Pauses, and removes every body and joint.
  void stop();
  bool is_running() const { return running_; }
  /// In m/s^2; (0, 9.8) at first.
  void set_gravity(point gravity);

  /// Gives the object a body in place of any it had. Throws for a polygon of over 8 corners.
  body add_body(display_object& object, const body_def& def = {});
  /// Empty when the object has none.
  body body_of(const display_object& object) const;
  int body_count() const;

  joint add_pivot_joint(const body& a, const body& b, point anchor);
  joint add_piston_joint(const body& a, const body& b, point anchor, point axis);
  joint add_weld_joint(const body& a, const body& b, point anchor);

  /// Every fixture that the line enters, nearest first.
  std::vector<ray_hit> ray_cast(point from, point to);

  /// One frame: takes over moved objects, simulates, moves the objects, delivers the contacts.
  void step();

 private:
  struct parts;

  template <class Definition, class... Extra>
  joint add_joint(const body& a, const body& b, point anchor, Extra... extra);

  std::unique_ptr<parts> parts_;
  bool running_ = false;
};

}  // namespace zumbelo
