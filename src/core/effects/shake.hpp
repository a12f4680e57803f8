#pragma once

#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace zumbelo {

struct shake_params {
  std::string name = "shake";
  double angle = 10;
  /// The share of the angle that is lost at each swing.
  double angle_decrease_factor = 0;
  /// Swings to one side only.
  bool half_shake = false;
  /// Each cycle draws its time between these two.
  milliseconds time_min = 500ms;
  std::optional<milliseconds> time_max;
  int loops = forever;
  /// Moves the pivot for as long as the shake lasts.
  double xReference_offset = 0;
  double yReference_offset = 0;
  /// Each runs when its phase of a cycle ends.
  std::vector<std::function<void()>> step_callbacks;
  std::function<void()> callback;
};

/// Rocks an object to and fro. It is a handle: the shake goes on without it, and ends with the
/// object.
class shake_effect {
 public:
  shake_effect(display_object& object, shake_params params);

  /// Starts afresh, from the rest pose when it was running.
  void start_shake() const;
  /// Restores rotation, anchor and position, then calls back from the next frame.
  void stop_shake(std::function<void()> callback = {}) const;

 private:
  class shaker;
  std::shared_ptr<shaker> shaker_;
};

/// A shake that is ready to start.
shake_effect add_shake_effect(display_object& object, shake_params params = {});
/// A shake that has started.
shake_effect shake(display_object& object, shake_params params = {});

}  // namespace zumbelo
