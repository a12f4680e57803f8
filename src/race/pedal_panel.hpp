#pragma once

#include "core/base_object.hpp"
#include "platform/display/image.hpp"

namespace zumbelo {

enum class pedal { non, forward, backward };

/// What is seen of the controls: two levers, the speedometer and the jump button.
class pedal_panel : public base_object {
 public:
  explicit pedal_panel(context& owner);

  /// Tilts that pedal's lever; `non` lets both go.
  void set_state(pedal pressed);
  /// Moves the needle to the rear wheel's motor speed.
  void set_monitor(double speed);

  /// Greys the jump button out for its cool-down.
  void start_jump_delay();
  bool is_jump_ready() const { return !jump_delay_; }

  ref<group> jump;

 private:
  ref<image> lever_left_;
  ref<image> lever_right_;
  ref<image> speed_indicator_;
  ref<image> jump_front_;
  slot& needle_shiver_ = own_transition("bounce");
  slot& jump_delay_ = own_timer("jump_delay");
  slot& jump_veil_ = own_transition("jump");
};

}  // namespace zumbelo
