/*
 * Draws the controls and animates them on request: levers tilt, the needle follows the speed, and
 * the jump button greys out while it recovers. It decides nothing about driving; its one answer to
 * the outside is is_jump_ready(), which depends on the timer that start_jump_delay() sets.
 */
#include "race/pedal_panel.hpp"

#include "core/effects/bounce.hpp"

namespace zumbelo {
namespace {

constexpr extent control_size{60, 65};
constexpr double full_scale_speed = 3000;
/// Where the mask of the jump button's grey copy lies when it covers the button, and when not.
constexpr double veil_down = -10;
constexpr double veil_up = -52;

}  // namespace

pedal_panel::pedal_panel(context& owner) : base_object(owner) {
  lever_left_ = add_image("images/ui/controls_brake.png", control_size, {-27, 35});
  lever_left_->set_anchor(1, 1);
  lever_right_ = add_image("images/ui/controls_gas.png", control_size, {97, 35});
  lever_right_->set_anchor(0, 1);
  add_image("images/ui/controls_speedometer.png", {108, 65}, {36, 0});
  speed_indicator_ = add_image("images/ui/controls_arrow.png", {6, 34}, {36, 28});
  speed_indicator_->anchor_y = 0.9;
  set_monitor(0);

  jump = add_group("jump");
  jump->set_position({-131, 32});
  jump->anchor_children = true;
  jump->anchor_y = 1;
  jump->add_image("images/ui/controls_jump.png", control_size);
  jump_front_ = jump->add_image("images/ui/controls_jump.png", control_size);
  jump_front_->effect = {grayscale_effect};
  jump_front_->mask.emplace(platform, "images/ui/ship_sea_mask.png", 0.12).y = veil_up;
}

void pedal_panel::set_state(pedal pressed) {
  // Pressing one pedal leaves the other lever as it is; only `non` levels them, both at once.
  if (pressed == pedal::forward) lever_right_->rotation = 4;
  if (pressed == pedal::backward) lever_left_->rotation = -4;
  if (pressed == pedal::non) lever_left_->rotation = lever_right_->rotation = 0;
}

void pedal_panel::set_monitor(double speed) {
  slot& shiver = needle_shiver_;
  if (speed < full_scale_speed) {
    shiver.cancel();
    // Speed 0 gives -90 degrees, 1500 gives -2.5, and just under 3000 almost 85, where the shiver
    // takes over. The slot is tested below so that the loop is not restarted on each call.
    speed_indicator_->rotation = 175 * speed / full_scale_speed - 90;
  } else if (!shiver) {
    speed_indicator_->rotation = 85;
    shiver = speed_indicator_->tween_to(
        {.time = 100ms, .rotation = 87, .ease = easing::continuous_loop, .iterations = forever});
  }
}

void pedal_panel::start_jump_delay() {
  bounce(*jump, {.name = "transition", .times = {100ms, 80ms, 80ms}, .scales = {0.9, 1.1, 1}});
  // The callback is empty because the running timer is itself the flag that is_jump_ready() reads.
  // The veil takes the same second, so the two must change together.
  jump_delay_ = after(1s, [] {});
  jump_front_->mask->y = veil_down;
  jump_veil_ = tween_value(veil_down, veil_up,
                           [this](double offset) { jump_front_->mask->y = offset; }, {.time = 1s});
}

}  // namespace zumbelo
