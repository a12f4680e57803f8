/*
 * Queues jobs under a mutex for threads that start with the first one.
 */
#include "platform/workers.hpp"

#include <utility>

namespace zumbelo {

void workers::add(std::function<void()> job) {
  while (threads_.size() < most_threads_) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void workers::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait still answers true on a stop when jobs are queued; the second check drops them.
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // Destroys the job and its captures before the mutex is taken again.
    std::exchange(job, nullptr)();
    lock.lock();
  }
}

}  // namespace zumbelo
