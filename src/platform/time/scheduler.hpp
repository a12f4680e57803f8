#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime.hpp"
#include "platform/time/handle.hpp"

namespace zumbelo {

/// A task that follows the game clock.
class timed_task : public task {
 public:
  /// One frame has passed.
  virtual void advance() = 0;

 protected:
  /// Sums of frame times are not exact, and 500 ms must still be 30 frames.
  static bool has_reached(milliseconds elapsed, milliseconds goal) { return elapsed + 1us >= goal; }
};

/// Advances timers or tweens in the order they were started, from the frame after their start.
class scheduler {
 public:
  explicit scheduler(runtime& platform) : platform_(platform) {}

  void add(std::shared_ptr<timed_task> started);
  void advance();
  void clear();

  /// The tasks that have not ended.
  std::vector<std::shared_ptr<timed_task>> active() const;
  int count() const { return static_cast<int>(active().size()); }

 private:
  struct entry {
    std::shared_ptr<timed_task> work;
    std::int64_t start_frame;
  };

  runtime& platform_;
  std::vector<entry> entries_;
};

}  // namespace zumbelo
