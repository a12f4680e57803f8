#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace zumbelo {

/// One way to spoil a file.
struct damage {
  std::string_view name;
  void (*apply)(const std::filesystem::path& file);
};

/// Empty, cut short, wrong types, and too large in several ways.
extern const std::array<damage, 6> damages;

}  // namespace zumbelo
