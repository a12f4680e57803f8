#include "platform/input/input.hpp"

#include <algorithm>

#include "platform/device/alerts.hpp"
#include "platform/device/file_writer.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

void input::post_touch(touch_phase phase, point position, int id) {
  queue_.emplace_back(touch_event{.phase = phase, .position = position, .id = id});
}

void input::deliver() {
  for (const auto& queued : std::exchange(queue_, {})) {
    std::visit([this](const auto& event) { handle(event); }, queued);
  }
}

void input::set_multitouch(bool on) {
  if (std::exchange(multitouch_, on) && !on) let_go_of_fingers();
}

// A finger that rests, on the gas say, as a popup turns the game to one finger at a time, must not
// shut the other hand out, nor press what lies under it when it lifts at last. Those that hold a
// focus hear it cancelled where it rests.
void input::let_go_of_fingers() {
  std::vector<std::pair<ref<display_object>, touch_event>> holders;
  std::vector<int> ids;
  for (const auto& [id, held] : std::exchange(fingers_, {})) {
    let_go_.insert(id);
    ids.push_back(id);
    if (held.focus) {
      holders.emplace_back(held.focus->shared_from_this(),
                           touch_event{.phase = touch_phase::cancelled,
                                       .position = held.last,
                                       .start = held.start,
                                       .id = id});
    }
  }
  clear_focus();
  for (const auto& [holder, cancel] : holders) holder->dispatch_touch(cancel);
  for (const int id : ids) platform_.events().dispatch(finger_lifted_event{id});
}

void input::handle(touch_event event) {
  if (event.phase != touch_phase::began && let_go_.contains(event.id)) {
    if (event.is_release()) let_go_.erase(event.id);
    return;
  }
  if (event.phase == touch_phase::began) {
    let_go_.erase(event.id);
    // A finger whose release was lost would hold its focus for ever.
    cancel_finger(event.id);
    if (!multitouch_ && !fingers_.empty()) return;
    fingers_[event.id].start = event.position;
  }
  const auto found = fingers_.find(event.id);
  if (found == fingers_.end()) return;
  found->second.last = event.position;
  event.start = found->second.start;

  route(event);

  if (event.is_release()) {
    fingers_.erase(event.id);
    let_go_.erase(event.id);
    platform_.events().dispatch(finger_lifted_event{event.id});
  }
  if (fingers_.empty()) clear_focus();
}

void input::route(const touch_event& event) {
  if (display_object* focus = focus_of(event.id)) {
    focus->dispatch_touch(event);
    return;
  }
  if (blocked_) return;
  for (const auto& target : touch_path(platform_.display().root(), event.position)) {
    if (target->dispatch_touch(event)) return;
  }
}

void input::handle(const key_event& key) {
  if (!platform_.alerts().take_key(key)) platform_.events().dispatch(key);
}

void input::handle(system_event event) {
  if (event.type == system_event_type::suspend) {
    while (!fingers_.empty()) cancel_finger(fingers_.begin()->first);
  }
  platform_.events().dispatch(event);
  // A device may end a program in the background without a word, so what the game saved on its
  // way there is on the disk before it goes.
  if (event.type == system_event_type::suspend || event.type == system_event_type::exit) {
    platform_.writer().finish();
  }
}

void input::cancel_finger(int id) {
  if (const auto found = fingers_.find(id); found != fingers_.end()) {
    handle(touch_event{.phase = touch_phase::cancelled, .position = found->second.last, .id = id});
  }
}

display_object* input::focus_of(int finger_id) const {
  const auto found = fingers_.find(finger_id);
  return found != fingers_.end() && found->second.focus ? found->second.focus : stage_focus_;
}

void input::set_focus(display_object& target) {
  if (!target.is_destroyed() && !fingers_.empty()) stage_focus_ = &target;
}

void input::set_focus(display_object& target, int finger_id) {
  if (target.is_destroyed()) return;
  if (const auto found = fingers_.find(finger_id); found != fingers_.end()) {
    found->second.focus = &target;
  }
}

bool input::has_focus(const display_object& target) const {
  return stage_focus_ == &target || std::ranges::any_of(fingers_, [&](const auto& entry) {
           return entry.second.focus == &target;
         });
}

bool input::has_focus(const display_object& target, int finger_id) const {
  return focus_of(finger_id) == &target;
}

void input::release_focus(const display_object& target) {
  if (stage_focus_ == &target) clear_focus();
  for (auto& [id, held] : fingers_) {
    if (held.focus == &target) held.focus = nullptr;
  }
}

void input::release_focus(int finger_id) {
  if (const auto found = fingers_.find(finger_id); found != fingers_.end()) {
    found->second.focus = nullptr;
  }
}

}  // namespace zumbelo
