#pragma once

#include <array>

#include "platform/display/display_object.hpp"
#include "platform/time/tween_task.hpp"

namespace zumbelo {

/// A running tween of a display object's properties.
class object_tween final : public tween_task {
 public:
  object_tween(display_object& target, tween spec);

 private:
  void read_start_values() override;
  void apply(double progress) override;

  display_object& target_;
  std::array<double, 6> start_{};
};

/// Gives the object the values of `spec`, and `spec` the values that the object had.
void swap_tween_values(display_object& target, tween& spec);

}  // namespace zumbelo
