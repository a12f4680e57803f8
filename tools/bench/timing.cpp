#include "bench/timing.hpp"

#include <algorithm>

namespace zumbelo {
namespace {

// The first frames decode pictures and compile shaders.
constexpr int warm_up_rounds = 10;

}  // namespace

milliseconds time_of(const job& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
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
