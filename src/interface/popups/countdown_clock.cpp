/*
 * Draws a clock face that fills while a single tween runs an angle from 0 to 360 degrees. Each
 * step goes through show, which turns two masks and the pointer, and the end of the tween calls
 * the timeout. stop cancels the tween and the looping tick together.
 */
#include "interface/popups/countdown_clock.hpp"

#include <algorithm>

#include "core/set_mask.hpp"
#include "interface/style.hpp"

namespace zumbelo {

countdown_clock::countdown_clock(context& owner, milliseconds time,
                                 std::function<void()> on_timeout)
    : base_object(owner) {
  add_ui_image(*this, "clock_back", {51, 51});
  left_ = add_half(-1);
  right_ = add_half(1);
  pointer_ = add_ui_image(*this, "clock_pointer", {5, 19});
  // The pointer turns about its lower end, which sits at the centre of the face.
  pointer_->anchor_y = 1;
  show(0);

  transition = tween_value(0, 360, [this](double degrees) { show(degrees); },
                           {.time = time, .on_complete = std::move(on_timeout)});
  play_sound(sound_id::ui_mg_time, {.volume = 1, .loops = forever});
}

void countdown_clock::stop() {
  cancel_transition();
  cancel_sound();
}

ref<image> countdown_clock::add_half(double side) {
  auto half = add_ui_image(*this, "clock_fill", {17.5, 35}, {8.75 * side, 0});
  set_mask(*half, "images/ui/clock_mask", -9.25 * side);
  return half;
}

// Each mask is a half disc that turns over its half of the face, the right one first.
void countdown_clock::show(double degrees) {
  // At 90 degrees the right mask stands at -90 and the left at 0; at 270 the right rests at 0 and
  // the left has reached 90.
  right_->mask->rotation = std::min(degrees - 180, 0.0);
  left_->mask->rotation = std::max(degrees - 180, 0.0);
  pointer_->rotation = degrees;
}

}  // namespace zumbelo
