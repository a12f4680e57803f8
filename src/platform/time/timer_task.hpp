#pragma once

#include <algorithm>
#include <functional>

#include "platform/time/scheduler.hpp"

namespace zumbelo {

/// A running timer.
class timer_task final : public timed_task {
 public:
  timer_task(milliseconds delay, std::function<void(int)> callback, int times)
      : period(delay), callback_(std::move(callback)), times_(times) {}

  void advance() override {
    elapsed_ += frame_time;
    if (!has_reached(elapsed_, period)) return;
    // The remainder keeps the rhythm, but a period shorter than a frame must not pile up ticks.
    elapsed_ = std::min(elapsed_ - period, frame_time);
    if (++count_ == times_) cancel();
    callback_(count_);
  }

  milliseconds period;

 private:
  std::function<void(int)> callback_;
  int times_;
  int count_ = 0;
  milliseconds elapsed_{};
};

}  // namespace zumbelo
