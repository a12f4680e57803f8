#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace zumbelo {

/// A figure of "/proc/self/status", in megabytes.
inline double status_megabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != key;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// The memory the process holds now.
inline double resident_megabytes() {
  return status_megabytes("VmRSS:");
}

/// The most memory that the process has held since the last call, whose count starts anew.
inline double peak_megabytes() {
  const double peak = status_megabytes("VmHWM:");
  std::ofstream("/proc/self/clear_refs") << "5";
  return peak;
}

}  // namespace zumbelo
