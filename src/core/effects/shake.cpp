/*
 * Rocks an object about a pivot by chaining rotation tweens: each finished swing starts the next
 * one, a new cycle or the stop. The shared shaker holds the state of the run, and the pose saved
 * at the start is put back at the end. The shake_effect handles merely forward to it.
 */
#include "core/effects/shake.hpp"

#include <span>

#include "core/effects/step_sequence.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

// What stop() puts back. The anchor is part of it because start() moves the pivot.
struct pose {
  point position;
  point anchor;
  double rotation;
};

/// One phase of a cycle: its share of the time, and the side it swings to.
struct swing {
  double share;
  int side;
};

// The shares add up to 1 and side 0 is the resting angle. A 400 ms cycle swings out for 100 ms,
// across to the other side for 200 and back for 100; the half cycle returns without crossing.
constexpr swing full_cycle[] = {{0.25, 1}, {0.5, -1}, {0.25, 0}};
constexpr swing half_cycle[] = {{0.5, 1}, {0.5, 0}};

/// Shifts the anchor, and the position with it so that the object stays where it is.
void move_pivot(display_object& object, point offset) {
  // Compares where the object's origin falls in its parent before and after the anchor moves, and
  // adds the difference to the position. An offset of 50 on a width of 200 shifts the anchor by
  // 0.25; a size of zero is skipped to avoid dividing by it.
  const point before = object.to_parent() * point{};
  if (object.width() > 0) object.anchor_x += offset.x / object.width();
  if (object.height() > 0) object.anchor_y += offset.y / object.height();
  object.set_position(object.position() + before - object.to_parent() * point{});
}

}  // namespace

// Each swing's completion function shares ownership, so a shake runs on after its handle is
// dropped. The object is held weakly, so the shaker does not keep it alive.
class shake_effect::shaker : public std::enable_shared_from_this<shaker> {
 public:
  shaker(display_object& object, shake_params params)
      : object_(object.weak_from_this()), params_(std::move(params)) {}

  void start() {
    // Must come before the pose is read: restarting in mid-swing would otherwise record a tilted
    // object as its rest and shift the pivot a second time.
    stop({});
    const auto object = object_.lock();
    if (!object) return;
    rest_ = {object->position(), {object->anchor_x, object->anchor_y}, object->rotation};
    angle_ = params_.angle;
    cycles_done_ = 0;
    move_pivot(*object, {params_.xReference_offset, params_.yReference_offset});
    start_cycle(*object);
  }

  void stop(std::function<void()> callback) {
    const auto object = object_.lock();
    if (!object) return;
    stop_effect(*object, params_.name, std::move(callback));
    // Without a saved pose no shake is running, so the object is left where it is.
    if (!rest_) return;
    object->set_position(rest_->position);
    object->set_anchor(rest_->anchor.x, rest_->anchor.y);
    object->rotation = rest_->rotation;
    rest_.reset();
  }

 private:
  void start_cycle(display_object& object) {
    // Each cycle draws its own length: between 100 and 300 ms, a fraction of 0.5 gives 200 ms.
    // Without time_max the spread is zero and every cycle takes time_min.
    const milliseconds spread = params_.time_max.value_or(params_.time_min) - params_.time_min;
    cycle_time_ = params_.time_min + spread * object.platform.random().fraction();
    start_swing(object, 0);
  }

  std::span<const swing> cycle() const {
    if (params_.half_shake) return half_cycle;
    return full_cycle;
  }

  void start_swing(display_object& object, std::size_t phase) {
    const auto [share, side] = cycle()[phase];
    const auto done = [self = shared_from_this(), &object, phase] {
      self->end_swing(object, phase);
    };
    // Kept under the effect's name, which is how stop_effect finds the current swing.
    keep_effect(object, params_.name,
                object.tween_to({.time = cycle_time_ * share,
                                 .rotation = rest_->rotation + side * angle_,
                                 .on_complete = done}));
    // Follows the tween, so it affects the next swing: from 10 with a factor of 0.1, the sides
    // reach 10, -9 and then 8.1 in the next cycle. The swing back to rest does not reduce it.
    if (side != 0) angle_ *= 1 - params_.angle_decrease_factor;
  }

  void end_swing(display_object& object, std::size_t phase) {
    if (phase + 1 < cycle().size()) {
      // For a finite count, cycles are counted as they finish: with loops at 3 the third brings
      // the count to 3, which is no longer below it, and the shake stops.
      start_swing(object, phase + 1);
    } else if (params_.loops == forever || ++cycles_done_ < params_.loops) {
      start_cycle(object);
    } else {
      stop(params_.callback);
    }
    const auto& callbacks = params_.step_callbacks;
    // Chosen by phase, so the same callbacks run again in each cycle. By now the next swing has
    // started or the object is back at rest.
    if (phase < callbacks.size() && callbacks[phase]) callbacks[phase]();
  }

  std::weak_ptr<display_object> object_;
  shake_params params_;
  std::optional<pose> rest_;
  milliseconds cycle_time_{};
  double angle_ = 0;
  int cycles_done_ = 0;
};

shake_effect::shake_effect(display_object& object, shake_params params)
    : shaker_(std::make_shared<shaker>(object, std::move(params))) {}

void shake_effect::start_shake() const {
  shaker_->start();
}

void shake_effect::stop_shake(std::function<void()> callback) const {
  shaker_->stop(std::move(callback));
}

// Only prepares the effect; nothing moves until start_shake(), whereas shake() starts it at once.
shake_effect add_shake_effect(display_object& object, shake_params params) {
  return {object, std::move(params)};
}

shake_effect shake(display_object& object, shake_params params) {
  shake_effect effect(object, std::move(params));
  effect.start_shake();
  return effect;
}

}  // namespace zumbelo
