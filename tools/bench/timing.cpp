#include "bench/timing.hpp"

#include <algorithm>
#include <fstream>

namespace zumbelo {
namespace {

// The first frames decode pictures and compile shaders.
constexpr int warm_up_rounds = 10;

/// How long this thread has stood ready to run while the processors were taken by others.
std::chrono::nanoseconds time_queued() {
  std::ifstream schedule("/proc/thread-self/schedstat");
  std::int64_t running = 0;
  std::int64_t queued = 0;
  schedule >> running >> queued;
  return std::chrono::nanoseconds(queued);
}

}  // namespace

milliseconds time_of(const job& work) {
  const milliseconds start = time_so_far();
  work();
  return time_so_far() - start;
}

milliseconds time_so_far() {
  return std::chrono::steady_clock::now().time_since_epoch() - time_queued();
}

milliseconds median(std::vector<milliseconds> times) {
  std::ranges::sort(times);
  return times.at(times.size() / 2);
}

comparison compare(const job& measured, const job& reference, int rounds) {
  for (int i = 0; i < warm_up_rounds; ++i) {
    measured();
    reference();
  }
  std::vector<milliseconds> measured_times;
  std::vector<milliseconds> reference_times;
  for (int i = 0; i < rounds; ++i) {
    measured_times.push_back(time_of(measured));
    reference_times.push_back(time_of(reference));
  }
  return {median(measured_times), median(reference_times)};
}

}  // namespace zumbelo
