/*
 * Adds an offset to a running count of seconds, which when headless comes from frames: frame 150
 * gives 2.
 */
#include "platform/time/wall_clock.hpp"

#include <ctime>

namespace zumbelo {

wall_clock::wall_clock(runtime& platform) : platform_(platform) {
  set(platform.options().clock.value_or(std::time(nullptr)));
}

std::int64_t wall_clock::elapsed() const {
  return platform_.options().headless ? platform_.frame() / frames_per_second : std::time(nullptr);
}

}  // namespace zumbelo
