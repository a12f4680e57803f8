#pragma once

#include <cstdint>

#include "platform/runtime.hpp"

namespace zumbelo {

/// The date and time. Without a window it follows the game clock, so that runs can be repeated.
class wall_clock {
 public:
  /// The end of the year 9999.
  static constexpr std::int64_t latest = 253'402'300'799;

  explicit wall_clock(runtime& platform);

  /// Whole seconds since the epoch.
  std::int64_t now() const { return elapsed() + offset_; }
  void set(std::int64_t epoch_seconds) { offset_ = epoch_seconds - elapsed(); }

 private:
  std::int64_t elapsed() const;

  runtime& platform_;
  std::int64_t offset_ = 0;
};

}  // namespace zumbelo
