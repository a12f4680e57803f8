/*
 * Gives display objects their transforms, tweens, touch listeners and orderly end. Coordinates go
 * up through the parents, each applying its own placement. Listeners and farewells are shared
 * tasks that can end on their own, so the lists are pruned when something is added. `destroy` runs
 * its steps in a fixed order, and `end_attachments` serves both it and the destructor.
 */
#include "platform/display/display_object.hpp"

#include <algorithm>

#include "platform/display/display_tree.hpp"
#include "platform/display/object_tween.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {

struct display_object::touch_task : task {
  touch_listener callback;
};

struct display_object::farewell : task {
  std::function<void()> callback;
};

display_object::display_object(runtime& owner_platform) : scope(owner_platform) {}

display_object::~display_object() {
  // For an object that was never destroyed. `on_destroy` and `release` are not run here, since the
  // derived parts are already gone.
  if (!destroyed_) end_attachments();
}

bounds display_object::content_bounds() const {
  return to_content() * local_bounds().value_or(bounds{});
}

point display_object::pivot() const {
  if (anchor_x == 0.5 && anchor_y == 0.5) return {};
  const bounds box = local_bounds().value_or(bounds{});
  // Measured from the centre: anchor (0, 0) on a box of 100 by 40 gives (-50, -20), its top left
  // corner when the box is centred on the origin.
  return {(anchor_x - 0.5) * box.width(), (anchor_y - 0.5) * box.height()};
}

affine display_object::to_parent() const {
  return affine::placing({x, y}, rotation, scale_x, scale_y, pivot());
}

affine display_object::to_content() const {
  return parent_ ? parent_->to_content() * to_parent() : to_parent();
}

bool display_object::contains(point local) const {
  const auto box = local_bounds();
  return box && box->contains(local);
}

void display_object::to_front() {
  if (parent_) parent_->insert(shared_from_this());
}

void display_object::to_back() {
  if (parent_) parent_->insert_at(0, shared_from_this());
}

handle display_object::tween_to(tween spec) {
  const auto started = std::make_shared<object_tween>(*this, std::move(spec));
  platform.tweens().add(started);
  return adopt(started);
}

handle display_object::tween_from(tween spec) {
  // The swap leaves the old values in `spec`: with x at 10 and 50 asked for, the object jumps to
  // 50 and tweens back to 10.
  swap_tween_values(*this, spec);
  return tween_to(std::move(spec));
}

handle display_object::on_touch(scope& owner, touch_listener listener) {
  // The attachments have already been ended, so a listener added now would never be cancelled by
  // this object.
  if (destroyed_) return {};
  std::erase_if(touch_listeners_, [](const auto& held) { return !held->is_active(); });
  auto added = std::make_shared<touch_task>();
  added->callback = std::move(listener);
  return owner.adopt(touch_listeners_.emplace_back(std::move(added)));
}

handle display_object::swallow_touches() {
  return on_touch([](const touch_event&) { return true; });
}

bool display_object::dispatch_touch(const touch_event& event) {
  bool consumed = false;
  // A copy, because a listener may add listeners or destroy the object.
  for (const auto& listener : std::vector(touch_listeners_)) {
    // Checked at each listener's turn, so one that an earlier listener cancelled is not called.
    // The others still run after the touch has been consumed.
    if (listener->is_running()) platform.guard([&] { consumed |= listener->callback(event); });
  }
  return consumed;
}

int display_object::touch_listener_count() const {
  return static_cast<int>(
      std::ranges::count_if(touch_listeners_, [](const auto& held) { return held->is_active(); }));
}

void display_object::destroy() {
  if (destroyed_) return;
  // Set before any callback, so that a nested `destroy` returns at once.
  destroyed_ = true;
  // Comes before `detach`, which may drop the last other reference. `lock` gives null, where
  // `shared_from_this` would throw, if no shared pointer owns the object.
  platform.display().keep_until_sweep(weak_from_this().lock());
  platform.guard([this] { on_destroy(); });
  release();
  end_attachments();
  if (parent_) parent_->detach(*this);
}

handle display_object::when_destroyed(std::function<void()> callback) {
  std::erase_if(farewells_, [](const auto& held) { return !held->is_active(); });
  auto added = std::make_shared<farewell>();
  added->callback = std::move(callback);
  // No scope adopts this task; the caller gets only a handle to it.
  return handle(farewells_.emplace_back(std::move(added)));
}

void display_object::end_attachments() {
  // The list is taken out first, so a callback that registers another farewell does not disturb
  // the loop. Cancelled ones are skipped.
  for (const auto& held : std::exchange(farewells_, {})) {
    if (held->is_active()) held->callback();
  }
  for (const auto& held : std::exchange(touch_listeners_, {})) held->cancel();
  platform.input().release_focus(*this);
  transition.cancel();
  timer.cancel();
  close();
}

}  // namespace zumbelo
