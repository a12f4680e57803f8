#pragma once

#include <optional>
#include <vector>

#include "platform/display/affine.hpp"
#include "platform/display/mask.hpp"
#include "platform/input/touch_event.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

class group;
class painter;

/// Anything on the screen. Its parent keeps it alive until `destroy`, which may be called from
/// anywhere, its own callbacks included: the memory stays until the end of the frame.
class display_object : public scope, public std::enable_shared_from_this<display_object> {
 public:
  explicit display_object(runtime& platform);
  ~display_object() override;

  double x = 0;
  double y = 0;
  /// Degrees, clockwise.
  double rotation = 0;
  double scale_x = 1;
  double scale_y = 1;
  /// The point of the object's bounds, from 0 to 1, that lies at (x, y).
  double anchor_x = 0.5;
  double anchor_y = 0.5;
  double alpha = 1;
  bool visible = true;
  /// Takes touches even while invisible or at alpha 0.
  bool hit_testable = false;
  std::optional<bitmap_mask> mask;

  /// The object's one unnamed tween and timer, which pause with the base object that owns it.
  slot transition;
  slot timer;

  point position() const { return {x, y}; }
  void set_position(point to) { x = to.x, y = to.y; }
  void set_scale(double scale = 1) { scale_x = scale_y = scale; }
  void set_anchor(double horizontal, double vertical) {
    anchor_x = horizontal, anchor_y = vertical;
  }

  /// In the object's own coordinates, whose origin is a shape's centre; absent for an empty group.
  virtual std::optional<bounds> local_bounds() const = 0;
  /// Before the object's own scale and rotation.
  double width() const { return local_bounds().value_or(bounds{}).width(); }
  double height() const { return local_bounds().value_or(bounds{}).height(); }
  /// On the screen, in content units.
  bounds content_bounds() const;

  affine to_parent() const;
  affine to_content() const;
  point local_to_content(point local = {}) const { return to_content() * local; }
  point content_to_local(point content) const { return to_content().inverse() * content; }

  group* parent() const { return parent_; }
  void to_front();
  void to_back();

  /// Tweens to the values of `spec`. The tween ends with this object; to end it sooner, or with
  /// another owner, keep it in a `slot`.
  handle tween_to(tween spec);
  /// Jumps to the values of `spec` now and tweens back to the present ones.
  handle tween_from(tween spec);

  handle on_touch(touch_listener listener) { return on_touch(*this, std::move(listener)); }
  /// For a listener whose owner may end before this object does.
  handle on_touch(scope& owner, touch_listener listener);
  /// Consumes every touch that reaches this object.
  handle swallow_touches();
  /// Runs this object's own listeners; true when one consumed the touch.
  bool dispatch_touch(const touch_event& event);
  int touch_listener_count() const;

  /// Runs `on_destroy`, then ends the object's tasks, touch focus, body and children and takes it
  /// off the screen. Later calls do nothing.
  void destroy();
  bool is_destroyed() const { return destroyed_; }

  /// Lets a service end something of its own, such as a body, at the object's end.
  handle when_destroyed(std::function<void()> callback);

  /// Draws in the object's own coordinates; the painter has applied transform, alpha and mask.
  virtual void draw(painter& /*with*/) const {}
  /// Whether a point in the object's own coordinates lies on it.
  virtual bool contains(point local) const;
  virtual group* as_group() { return nullptr; }

 protected:
  /// The first step of `destroy`: the object is still whole.
  virtual void on_destroy() {}
  /// The second step: ends what the object holds.
  virtual void release() {}
  /// The point of the object's own coordinates that lies at (x, y).
  virtual point pivot() const;

 private:
  friend class group;
  struct touch_task;
  struct farewell;

  void end_attachments();

  group* parent_ = nullptr;
  bool destroyed_ = false;
  std::vector<std::shared_ptr<touch_task>> touch_listeners_;
  std::vector<std::shared_ptr<farewell>> farewells_;
};

}  // namespace zumbelo
