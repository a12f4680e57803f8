#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/time/handle.hpp"

namespace zumbelo {

/// App-wide events. An event is a type; `scope::listen` hears it.
class event_bus {
 public:
  explicit event_bus(runtime& platform) : platform_(platform) {}

  /// Calls every listener now, in the order they were added; true when one consumed the event.
  /// A listener added meanwhile hears the next event, one cancelled meanwhile hears no more.
  template <class Event>
  bool dispatch(const Event& event) {
    return dispatch(typeid(Event), &event);
  }

  std::shared_ptr<task> add(std::type_index type, std::function<bool(const void*)> callback);

  /// Drops cancelled listeners; never called during a dispatch.
  void sweep();
  void clear();
  int count() const;

 private:
  struct listener : task {
    std::function<bool(const void*)> callback;
  };

  bool dispatch(std::type_index type, const void* event);

  runtime& platform_;
  std::unordered_map<std::type_index, std::vector<std::shared_ptr<listener>>> listeners_;
};

}  // namespace zumbelo
