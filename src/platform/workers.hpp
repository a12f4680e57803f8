#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace zumbelo {

/// Threads that take jobs in the order in which they were given. They start with the first job;
/// jobs that still wait at the end are dropped.
class workers {
 public:
  explicit workers(unsigned most_threads) : most_threads_(most_threads) {}

  template <class Job>
  auto run(Job job) {
    auto packaged = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = packaged->get_future();
    add([packaged] { (*packaged)(); });
    return result;
  }

 private:
  void add(std::function<void()> job);
  void work(const std::stop_token& stop);

  unsigned most_threads_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  // Last, so that they are joined before the queue goes.
  std::vector<std::jthread> threads_;
};

}  // namespace zumbelo
