/*
 * Moves a content group along one axis inside a clipped window, by finger, by tween or by its own
 * speed. Touch events move the content at once, while the frame step measures the finger's speed
 * and, after release, uses it to glide. The offset normally lies between least_offset, which is
 * never positive, and 0; a bouncing view may leave that range for a while.
 */
#include "platform/controls/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/figures.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

constexpr double glide_friction = 0.95;
constexpr double fastest_glide = 30;
constexpr double slowest_glide = 0.05;
/// The share of a finger's movement that counts beyond the ends.
constexpr double pull_resistance = 0.35;
/// The share of the way back that the content springs each frame.
constexpr double spring = 0.2;

}  // namespace

scroll_view::scroll_view(runtime& owner_platform, scroll_options options)
    : group(owner_platform), options_(options) {
  clip = options.size;
  const auto touch_area = add_rectangle(options.size);
  touch_area->visible = false;
  touch_area->hit_testable = true;
  // The outer group holds the shift to the window's corner, so the inner one's position is the
  // offset itself.
  content_ = add_group({-options.size.width / 2, -options.size.height / 2})->add_group();

  on_touch([this](const touch_event& event) { return follow(event); });
  each_frame([this] { advance(); });
}

double scroll_view::offset() const {
  return along(content_->position());
}

void scroll_view::scroll_to(double target, milliseconds time, std::function<void()> on_complete) {
  // Cleared so that an earlier glide does not resume when the tween ends.
  speed_ = 0;
  scrolling_ = tween_value(
      offset(), std::clamp(target, least_offset(), 0.0),
      [this](double value) { set_offset(value); },
      {.time = time, .ease = easing::in_out_quad, .on_complete = std::move(on_complete)});
}

void scroll_view::take_focus(const touch_event& event) {
  platform.input().clear_focus();
  platform.input().set_focus(*this, event.id);
  scrolling_.cancel();
  finger_id_ = event.id;
  finger_at_ = along(content_to_local(event.position));
  offset_last_frame_ = offset();
  speed_ = 0;
}

bool scroll_view::follow(const touch_event& event) {
  if (event.phase == touch_phase::began && !finger_id_) take_focus(event);
  if (event.id != finger_id_) return false;
  if (event.phase == touch_phase::moved) drag_to(along(content_to_local(event.position)));
  if (event.is_release()) let_go();
  return true;
}

void scroll_view::drag_to(double finger) {
  const double moved = finger - std::exchange(finger_at_, finger);
  const double wanted = offset() + moved;
  const double allowed = std::clamp(wanted, least_offset(), 0.0);
  const bool pulls_past_end = wanted != allowed && options_.bounces;
  // Past an end, 10 units of finger movement shift a bouncing view by 3.5.
  set_offset(pulls_past_end ? offset() + moved * pull_resistance : allowed);
}

void scroll_view::let_go() {
  finger_id_.reset();
  speed_ = std::clamp(speed_, -fastest_glide, fastest_glide);
}

void scroll_view::advance() {
  // Losing the focus counts as a release, so the view does not stay held by a finger that another
  // object has taken.
  if (finger_id_ && !platform.input().has_focus(*this, *finger_id_)) let_go();
  // From rest, a finger moving 8 units a frame gives speeds of 4, 6 and 7, closing in on 8.
  if (finger_id_) {
    // Smoothed, because a finger does not report in every frame.
    speed_ = (speed_ + offset() - std::exchange(offset_last_frame_, offset())) / 2;
    return;
  }
  // Zero speed alone is not rest: content springing back may have none left and still be moving,
  // so the last offset is compared too.
  if (scrolling_ || (speed_ == 0 && offset() == offset_last_frame_)) return;

  offset_last_frame_ = offset();
  const double wanted = offset() + speed_;
  const double allowed = std::clamp(wanted, least_offset(), 0.0);
  speed_ *= wanted == allowed ? glide_friction : 0.5;
  if (std::abs(speed_) < slowest_glide) speed_ = 0;
  const bool springs = options_.bounces && std::abs(wanted - allowed) > slowest_glide;
  // Each frame closes a fifth of the overshoot, so 10 past the end becomes 8; once the gap is no
  // more than slowest_glide, the content snaps to the end.
  set_offset(springs ? std::lerp(wanted, allowed, spring) : allowed);
}

void scroll_view::set_offset(double value) {
  (options_.direction == scroll_direction::horizontal ? content_->x : content_->y) = value;
}

double scroll_view::least_offset() const {
  double length = content_length_.value_or(0);
  if (!content_length_) {
    const bounds box = content_->local_bounds().value_or(bounds{});
    length = along({box.right, box.bottom});
  }
  const double window = along({options_.size.width, options_.size.height});
  // A window of 300 over content of 1000 with 20 of padding gives -720; content that fits with its
  // padding gives 0 and cannot scroll.
  return std::min(0.0, window - length - options_.end_padding);
}

double scroll_view::along(point p) const {
  return options_.direction == scroll_direction::horizontal ? p.x : p.y;
}

}  // namespace zumbelo
