#pragma once

#include <cstdio>
#include <string_view>

namespace zumbelo {

/// Writes one line to the game's log, which is standard error.
inline void log_line(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace zumbelo
