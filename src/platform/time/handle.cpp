/*
 * Each call locks the weak pointer for its own duration, so the task cannot be destroyed midway,
 * and does nothing when the lock is empty.
 */
#include "platform/time/handle.hpp"

namespace zumbelo {

bool handle::is_active() const {
  const auto target = lock();
  return target && target->is_active();
}

void handle::cancel() const {
  if (const auto target = lock()) target->cancel();
}

void handle::set_paused(bool paused) const {
  if (const auto target = lock()) target->paused = paused;
}

handle handle::tagged(std::string tag) const {
  if (const auto target = lock()) target->tag = std::move(tag);
  return *this;
}

}  // namespace zumbelo
