#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zumbelo {

struct monkey_report {
  /// The first thing that went wrong.
  std::optional<std::string> fault;
  /// The options and every command, one a line.
  std::vector<std::string> transcript;
};

/// Lets the monkey play a new installation for that many commands. The seed picks the store, the
/// screen and how rich the player is. Now and then it checks that the screen can be left, and that
/// the stored progress loads and keeps its rules.
monkey_report run_monkey(std::uint64_t seed, int commands);

}  // namespace zumbelo
