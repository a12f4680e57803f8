/*
 * Assembles a car from its stored record and moves it. The constructor puts the art on the ground,
 * adds the shading, fits both wheels, and only then builds the rig, which takes those wheels.
 * Later changes of parts write to the same record and save it. Driving pairs a tween of the car
 * with one of each wheel, both timed by time_per_pixel.
 */
#include "car/car.hpp"

#include <cmath>
#include <numbers>

#include "core/context.hpp"

namespace zumbelo {

car::car(context& owner, car_options chosen) : car_base(owner, std::move(chosen)) {
  stand_on_ground();
  draw_shading();
  paint.on_eye_tint = [this] { face.tint_eyelids(); };
  draw_wheel(1, record().wheel1);
  draw_wheel(2, record().wheel2);
  if (options.body) rig.emplace(*this, wheels_);
  if (!options.dont_animate) face.set_animation();
}

void car::stand_on_ground() {
  const auto lowest = [](const constants::wheel_mount& mount) {
    return mount.at.y + mount.diameter() / 2;
  };
  const double ground = (lowest(parts().wheel_1) + lowest(parts().wheel_2)) / 2;
  everything->y = -ground;
  if (!options.shadow) return;

  shadow_home = {0, ground};
  shadow = add_item("shadow", everything->add_image("images/cars/car_shadow.png",
                                                    {parts().size.width + 20, 45}, shadow_home));
  shadow->scale_y = *options.shadow;
  shadow->to_back();
}

// These layers give any paint its shape and gloss. They lie behind the face.
void car::draw_shading() {
  const auto shading = front->add_group();
  shading->to_back();
  shading->add_image(art("_multiply.png"), parts().size)->blend = blend_mode::multiply;
  const auto gloss = shading->add_image(art("_add.png"), parts().size);
  gloss->blend = blend_mode::add;
  gloss->alpha = 0.25;
  shading->add_image(art("_normal.png"), parts().size);
}

// Saves only when the id differs from the stored one, so the constructor, which passes the stored
// ids back in, writes nothing.
void car::draw_wheel(int slot, int wheel_id) {
  int& stored = slot == 1 ? record().wheel1 : record().wheel2;
  if (std::exchange(stored, wheel_id) != wheel_id) game.stats.save();

  if (wheels_[slot]) wheels_[slot]->destroy();
  const constants::wheel_mount& mount = parts().wheel(slot);
  const extent size{mount.diameter(), mount.diameter()};
  wheels_[slot] = add_item(fmt::format("wheel_{}", slot),
                           front->add_image(constants::wheel_image(wheel_id), size, mount.at));
}

void car::add_engine(int engine) {
  record().engine = engine;
  game.stats.save();
  exhaust.init_car_smoke_particles();
}

void car::add_tank(int tank) {
  record().tank = tank;
  game.stats.save();
}

// Turns are distance over circumference. 500ms stands for 100 pixels, which turns a wheel 100 wide
// by about 0.32, or 115 degrees. The sign of the time survives only in the rotation, as a tween
// cannot last a negative time.
void car::animate_move_for(milliseconds time, bool silent) {
  if (!silent) game.sounds.play_sound(sound_id::car_move);
  const double distance = time / constants::time_per_pixel;
  for (const ref<image>& rolling : wheels_) {
    const double turns = distance / (std::numbers::pi * rolling->size.width);
    rolling->transition =
        rolling->tween_to({.time = std::chrono::abs(time), .rotation = turns * 360, .delta = true});
  }
}

milliseconds car::move_to(double target_x) {
  // Negative for a target to the left, which makes the wheels roll backwards.
  const milliseconds time = (target_x - x) * constants::time_per_pixel;
  move_ = tween_to({.time = std::chrono::abs(time), .x = target_x});
  animate_move_for(time, true);
  game.sounds.play_sound(sound_id::car_intro);
  return std::chrono::abs(time);
}

ref<car> new_car(context& game, group& parent, car_options options) {
  return parent.add<car>(game, std::move(options));
}

}  // namespace zumbelo
