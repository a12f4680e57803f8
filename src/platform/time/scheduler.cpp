/*
 * Advances its tasks in order of start and notes the frame each was added in, so that one started
 * by a callback waits for the next frame. Ended tasks are erased only after the loop, which keeps
 * the indexes steady.
 */
#include "platform/time/scheduler.hpp"

namespace zumbelo {

void scheduler::add(std::shared_ptr<timed_task> started) {
  entries_.push_back({std::move(started), platform_.frame()});
}

void scheduler::advance() {
  // By index, because callbacks add to the list.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Refers to the task, not the entry, since a callback that adds may reallocate the vector.
    timed_task& work = *entries_[i].work;
    if (work.is_running() && entries_[i].start_frame != platform_.frame()) {
      platform_.guard([&] { work.advance(); });
    }
  }
  std::erase_if(entries_, [](const entry& held) { return !held.work->is_active(); });
}

void scheduler::clear() {
  std::exchange(entries_, {});
}

std::vector<std::shared_ptr<timed_task>> scheduler::active() const {
  std::vector<std::shared_ptr<timed_task>> found;
  for (const entry& held : entries_) {
    if (held.work->is_active()) found.push_back(held.work);
  }
  return found;
}

}  // namespace zumbelo
