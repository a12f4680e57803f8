#include "interface/hud/fuel_gauge.hpp"

#include <array>

#include "core/context.hpp"
#include "core/effects/bounce.hpp"
#include "core/set_mask.hpp"
#include "interface/style.hpp"

namespace zumbelo {
namespace {

constexpr extent bar_size{225, 25};
constexpr std::array pulse_scales{1.05, 1.0, 1.05, 1.0};

}  // namespace

fuel_gauge::fuel_gauge(context& owner) : base_object(owner) {
  x = content_centre.x;
  visible = false;
  add_ui_image(*this, "tank_icon", {20, 25}, {-125, 0});
  add_ui_image(*this, "progress_bar_1", bar_size);

  const auto fill_group = add_group();
  set_mask(*fill_group, "images/ui/progress_bar_mask");
  fill = add_ui_image(*fill_group, "progress_bar_fill", {bar_size.width, 22},
                      {-bar_size.width / 2, 0});
  fill->anchor_x = 0;

  add_ui_image(*this, "progress_bar_2", bar_size);
}

void fuel_gauge::show_fuel_bar(bool show) {
  state = show;
  if (show) {
    set_scale(scale_x * speck_scale);
    zumbelo::bounce(
        *this, {.name = "transition", .times = {120ms, 80ms, 80ms}, .scales = {1.15, 0.95, 1}});
    return;
  }
  zumbelo::bounce(*this, {.name = "transition",
                          .times = {100ms, 100ms, 100ms, 100ms, 120ms},
                          .scales = {1.15, 1, 1.15, 1, speck_scale},
                          .callback = [this] {
                            visible = false;
                            fill->scale_x = speck_scale;
                          }});
}

void fuel_gauge::bounce(bool on) {
  pulses_.cancel();
  pulse_.cancel();
  set_scale(1);
  if (!on) return;
  pulse();
  pulses_ = every(1500ms, [this] { pulse(); });
}

void fuel_gauge::pulse() {
  game.sounds.play_sound(sound_id::clock_tick);
  pulse_step(0);
}

void fuel_gauge::pulse_step(std::size_t step) {
  if (step == pulse_scales.size()) return;
  pulse_ = tween_to({.time = 150ms, .scale = pulse_scales[step], .on_complete = [this, step] {
                       pulse_step(step + 1);
                     }});
}

}  // namespace zumbelo
