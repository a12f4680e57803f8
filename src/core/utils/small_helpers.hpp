#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/display/text.hpp"

namespace zumbelo {

/// A colour from up to four components of 0 to 255; a missing one is full.
color rgb2float(const std::vector<double>& components);

bool in_array(const auto& value, const auto& list) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

/// Always true: a request that fails says so itself, and nothing waits for one.
constexpr bool testNetworkConnection() {
  return true;
}

/// How many seconds local time is ahead of UTC now.
std::int64_t get_timezone(runtime& platform);

struct trim_options {
  double width = 0;
  /// Which edge, or the centre, stays in place.
  text_align align = text_align::left;
  /// Appended when anything was cut off.
  std::string suffix;
};

/// Takes up to 101 characters off the end of a text until it is no wider than `width`.
void trim_new_text(text& label, const trim_options& options);

}  // namespace zumbelo
