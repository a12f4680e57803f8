/*
 * Shows an upgrade that glows and floats while it is the chosen one. `glow` fades the light and
 * starts either `select` or `unselect`, which move the part and its shadow over the same time, so
 * that the two stay in step.
 */
#include "garage/rooms/upgrade_stand.hpp"

#include "garage/pictures.hpp"
#include "interface/style.hpp"

namespace zumbelo {
namespace {

constexpr double float_height = 7;
constexpr milliseconds time_per_unit = 50ms;
constexpr milliseconds float_cycle = 1400ms;

}  // namespace

upgrade_stand::upgrade_stand(context& owner, std::string_view name, extent size, point at,
                             double shadow_y)
    : base_object(owner) {
  glow_ = part->add_image(garage_picture("{}_glow", name), size, at);
  glow_->alpha = 0;
  part->add_image(garage_picture("{}", name), size, at);
  shadow_ = add_desk_shadow(*this, 0.9 * size.width, shadow_y);
}

void upgrade_stand::glow(bool on) {
  glowing_ = glow_->tween_to(
      {.time = 150ms, .alpha = on ? 1 : 0, .ease = on ? easing::in_sine : easing::out_sine});
  on ? select() : unselect();
}

void upgrade_stand::select() {
  // The time follows the distance left, so the speed is the same from any height. From rest it
  // takes 7 * 50 = 350 ms, from a y of -3 only 200 ms.
  const milliseconds time = (float_height + part->y) * time_per_unit;
  const auto bob = [this] { floating_ = swing(*part, {.time = float_cycle, .y = 0}); };
  const auto pulse = [this] {
    shadow_pulse_ = swing(*shadow_, {.time = float_cycle, .scale = 1, .alpha = 1});
  };
  // The endless swings start only on completion, when the part is at its full height.
  floating_ = part->tween_to({.time = time, .y = -float_height, .on_complete = bob});
  shadow_pulse_ =
      shadow_->tween_to({.time = time, .scale = 1.2, .alpha = 0.8, .on_complete = pulse});
}

void upgrade_stand::unselect() {
  const milliseconds time = -part->y * time_per_unit;
  floating_ = part->tween_to({.time = time, .y = 0});
  shadow_pulse_ = shadow_->tween_to({.time = time, .scale = 1, .alpha = 1});
}

}  // namespace zumbelo
