#pragma once

#include <string>

#include "platform/time/scope.hpp"

namespace zumbelo {

/// Watches how much memory the game and its pictures take, and the most they have taken.
class memory_monitor {
 public:
  explicit memory_monitor(runtime& platform) : tasks_(platform) {}
  ~memory_monitor() { displayMemUsage(/*hide=*/true); }

  /// Writes one line of figures to the log, and answers it.
  std::string memUsage(std::string_view prefix = {});
  /// Does so every frame, until stopped.
  void monitorMem(bool stop = false);
  /// Shows the figures and the frame rate in a bar across the top, until hidden.
  void displayMemUsage(bool hide = false);
  bool mem_running() const { return bar_ != nullptr; }

 private:
  /// In megabytes.
  struct gauge {
    double now = 0;
    double high = 0;
  };

  void measure();

  scope tasks_;
  slot logging_;
  ref<group> bar_;
  gauge memory_;
  gauge textures_;
};

}  // namespace zumbelo
