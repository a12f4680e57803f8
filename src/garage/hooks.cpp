/*
 * Moves a pair of hooks as one object and carries the car on them. The calls run in a cycle: down
 * brings the hooks to the wheels, lift_car hangs the car on them, a second down sets it back, and
 * go_home takes the empty hooks away. While it hangs, the car is a child of the hooks and
 * car_home_ remembers its former parent.
 */
#include "garage/hooks.hpp"

#include <cmath>

#include "car/car.hpp"
#include "core/context.hpp"
#include "garage/pictures.hpp"
#include "garage/touches.hpp"

namespace zumbelo {
namespace {

constexpr milliseconds time_per_unit = 5ms;
constexpr double lift_height = 100;

}  // namespace

lifting_hooks::lifting_hooks(context& owner, ref<car> lifted)
    : base_object(owner), car_(std::move(lifted)), car_rest_(car_->position()) {
  add_hook(1);
  add_hook(2);
  // height() measures the hooks just added, so this must follow them.
  original_y_ = game.edges().top - height() - 100;
  set_position({car_rest_.x, original_y_});
}

void lifting_hooks::add_hook(int slot) {
  const constants::wheel_mount& mount = car_->parts().wheel(slot);
  const auto hook = add_image(garage_picture("wheel_shop/hook"), extent{35, 425} * mount.scale,
                              {mount.at.x, car_->wheel(slot)->local_to_content().y});
  hook->anchor_y = 0.935;
  if (slot == 1) hook->scale_x = -1;
}

milliseconds lifting_hooks::down() {
  x = car_rest_.x;
  game.sounds.play_sound(sound_id::hooks_down);
  if (holds_car()) fade_shadow(1, easing::in_sine);

  const milliseconds time = std::abs(y) * time_per_unit;
  transition = tween_to({.time = time, .y = 0, .on_complete = [this] {
                           if (!holds_car()) return;
                           // Clears car_home_, which ends holds_car, and returns the car to its
                           // old depth among its siblings.
                           std::exchange(car_home_, nullptr)->insert_at(car_depth_, car_);
                           car_->set_position(car_rest_);
                         }});
  return time;
}

void lifting_hooks::lift_car() {
  fade_shadow(0, easing::out_sine);
  // Parent and index must be noted before move_in_place takes the car out of that group.
  car_home_ = car_->parent();
  const auto& beside = car_home_->children();
  car_depth_ = static_cast<std::size_t>(
      std::ranges::find(beside, car_.get(), &ref<display_object>::get) - beside.begin());
  move_in_place(car_, *this);
  // Behind the hooks, which came down in front of it: it hangs on them for all to see.
  car_->to_back();
  rise(x, -lift_height);
}

void lifting_hooks::go_home(double drift) {
  rise(x + drift, original_y_);
}

void lifting_hooks::rise(double target_x, double target_y) {
  game.sounds.play_sound(sound_id::hooks_up);
  transition =
      tween_to({.time = std::abs(y - target_y) * time_per_unit, .x = target_x, .y = target_y});
}

void lifting_hooks::fade_shadow(double target, easing ease) {
  image& shadow = *car_->shadow;
  // A full fade takes 250 ms; from 0.4 to 1 it takes 150 ms.
  shadow.transition = shadow.tween_to(
      {.time = std::abs(target - shadow.alpha) * 250ms, .alpha = target, .ease = ease});
}

}  // namespace zumbelo
