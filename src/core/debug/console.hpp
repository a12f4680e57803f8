#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime.hpp"

namespace zumbelo {

struct console_options {
  /// Measured up from the bottom of the screen; all of it when absent.
  std::optional<double> height;
  color font_color{0, 1, 0};
  double font_size = 8;
  /// Writes each line to the log as well.
  bool terminal = false;
};

/// Lines of text over everything else, the newest at the bottom of the screen.
class debug_console {
 public:
  explicit debug_console(runtime& platform) : platform_(platform) {}

  /// Starts empty, also when it was running.
  void start(console_options options = {});
  void stop();
  bool enabled() const { return lines_ != nullptr; }

  void print(std::string_view line, std::optional<color> ink = {});
  /// Prints what is known of the device.
  void info(std::string_view target_store);

 private:
  runtime& platform_;
  console_options options_;
  ref<group> lines_;
  double next_top_ = 0;
};

}  // namespace zumbelo
