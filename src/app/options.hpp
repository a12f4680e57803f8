#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "core/settings/make_settings.hpp"
#include "platform/runtime_options.hpp"

namespace zumbelo {

/// `what()` is one line for the user.
class bad_option : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// Which build to be, on which device.
struct launch_options {
  /// Its documents directory is empty unless one was given.
  runtime_options device;
  build_choice build;
  bool help = false;
};

/// Reads a command line without the program's name. Only a `headless` program takes a seed and a
/// clock. Throws `bad_option`.
launch_options parse_options(std::span<const std::string> arguments, bool headless);

/// One line an option.
std::string describe_options(bool headless);

/// The shared part of `main`: reads the command line and calls `run`. Help ends with 0, a bad
/// option with one line and 2, a failure to start with one line and 1.
int run_program(int argc, char** argv, bool headless, int (*run)(const launch_options&));

}  // namespace zumbelo
