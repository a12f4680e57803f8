/*
 * Keeps one list of listeners per event type and calls them through the platform's guard.
 * Cancelling only marks a listener; it keeps its place until a sweep erases it, so indexes hold
 * during a dispatch.
 */
#include "platform/time/event_bus.hpp"

namespace zumbelo {

std::shared_ptr<task> event_bus::add(std::type_index type,
                                     std::function<bool(const void*)> callback) {
  auto added = std::make_shared<listener>();
  added->callback = std::move(callback);
  return listeners_[type].emplace_back(std::move(added));
}

bool event_bus::dispatch(std::type_index type, const void* event) {
  const auto& list = listeners_[type];
  bool consumed = false;
  // By index, because listeners add to the list.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    // Refers to the listener itself, because a callback that adds another may reallocate the list.
    listener& heard_by = *list[i];
    // The callback stands on the right of |=, so later listeners are called even after one has
    // consumed the event.
    if (heard_by.is_running()) platform_.guard([&] { consumed |= heard_by.callback(event); });
  }
  return consumed;
}

void event_bus::sweep() {
  for (auto& [type, list] : listeners_) {
    std::erase_if(list, [](const auto& held) { return !held->is_active(); });
  }
}

void event_bus::clear() {
  std::exchange(listeners_, {});
}

int event_bus::count() const {
  int total = 0;
  for (const auto& [type, list] : listeners_) {
    for (const auto& held : list) total += held->is_active() ? 1 : 0;
  }
  return total;
}

}  // namespace zumbelo
