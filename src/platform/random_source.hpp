#pragma once

#include <cstdint>
#include <iterator>

namespace zumbelo {

/// Random numbers that are the same for a seed on every machine and standard library.
class random_source {
 public:
  explicit random_source(std::uint64_t seed) : state_(seed) {}

  void reseed(std::uint64_t seed) { state_ = seed; }

  /// SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  /// From 0 to below 1.
  double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

  /// A whole number from `low` to `high`, both included; `low` when the range is empty.
  int between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
  }

  bool coin_toss() { return between(0, 1) == 1; }

  /// One element of a list that is not empty.
  template <class List>
  auto& pick(List& list) {
    return list[between(0, static_cast<int>(std::size(list)) - 1)];
  }

 private:
  std::uint64_t state_;
};

}  // namespace zumbelo
