#pragma once

#include <memory>

#include "platform/units.hpp"

namespace zumbelo {

/// Refers to a display object without keeping it alive. It is stale from the moment the object is
/// destroyed, not only once the object has been freed at the end of the frame, so its holder never
/// asks the object whether it is still alive.
template <class T>
class weak_ref {
 public:
  weak_ref() = default;
  /// Made from a `ref` as a `std::weak_ptr` is, so that assigning a new object reads plainly.
  template <class U>
  weak_ref(const ref<U>& object) : object_(object) {}

  /// Null when the object is gone or has been destroyed.
  ref<T> lock() const {
    auto held = object_.lock();
    return held && !held->is_destroyed() ? held : nullptr;
  }
  bool is_stale() const { return lock() == nullptr; }
  void reset() { object_.reset(); }

 private:
  std::weak_ptr<T> object_;
};

}  // namespace zumbelo
