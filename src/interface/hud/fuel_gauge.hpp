#pragma once

#include "core/base_object.hpp"
#include "platform/display/image.hpp"

namespace zumbelo {

/// The fuel bar of the race. It starts hidden.
class fuel_gauge : public base_object {
 public:
  explicit fuel_gauge(context& owner);

  void show_fuel_bar(bool show);
  /// Starts or stops the pulse that warns of low fuel.
  void bounce(bool on);

  /// Its `scale_x`, from 0 to 1, is the fuel left.
  ref<image> fill;
  /// True while it is shown.
  bool state = false;

 private:
  void pulse();
  void pulse_step(std::size_t step);

  slot& pulses_ = own_timer("bounce");
  slot& pulse_ = own_transition("bar_bounce");
};

}  // namespace zumbelo
