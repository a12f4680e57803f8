/*
 * Adds the display groups of a race to `root` and moves or clips whole sets of them at once.
 * Members are initialised in the order they are declared, so the declarations decide the order in
 * which the groups are added, and `root` has to come before them all.
 */
#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

/// The layers of a race, from the back to the front.
struct race_layers {
  base_object& root;

  const ref<group> back = root.add_layer("back");
  const ref<group> clouds_back = root.add_layer("clouds_back");
  const ref<group> mountains = root.add_layer("mountains");
  const ref<group> clouds_front = root.add_layer("clouds_front");
  const ref<group> back_hills = root.add_layer("back_hills");
  const ref<group> hills = root.add_layer("hills");
  const ref<group> front_hills = root.add_layer("front_hills");
  const ref<group> fog = root.add_layer("fog");
  const ref<group> sea = root.add_layer("sea");
  const ref<group> hills_back = root.add_layer("hills_back");
  const ref<group> water = root.add_layer("water");
  const ref<group> car = root.add_layer("car");
  const ref<group> coins_and_gas = root.add_layer("coins_and_gas");
  const ref<group> coins_fly = root.add_layer("coins_fly");
  const ref<group> balloons = root.add_layer("balloons");
  const ref<group> decoration_8 = root.add_layer("decoration_8");
  const ref<group> decoration_7 = root.add_layer("decoration_7");
  const ref<group> path = root.add_layer("path");
  const ref<group> bubbles = root.add_layer("bubbles");
  const ref<group> hills_front = root.add_layer("hills_front");
  const ref<group> snow = root.add_layer("snow");
  const ref<group> interface = root.add_layer("interface");
  const ref<group> recycle = root.add_layer("recycle");

  /// The layers of the track move as one, so that all bodies share one frame.
  void move_camera(double dx) const {
    // `coins_fly` is not in this list, so its contents keep their place on the screen while the
    // track scrolls beneath them.
    for (const auto* layer : {&hills_back, &water, &car, &coins_and_gas, &balloons, &decoration_8,
                              &decoration_7, &path, &bubbles, &hills_front, &snow}) {
      (*layer)->x -= dx;
    }
  }

  /// Saves drawing the backdrop where the ground will cover it.
  void hide_backdrop_below(double y) const {
    // The two cloud layers are left out and stay unclipped.
    for (const auto* layer : {&back, &mountains, &back_hills, &hills, &front_hills, &fog, &sea}) {
      (*layer)->clip = {4 * content_width, 2 * y};
    }
  }

  // `path` stands for all the layers that `move_camera` shifts. After 300 units of travel from
  // zero, `path->x` is -300, and a track x of 420 gives 120 on the screen.
  double screen_x(double track_x) const { return path->x + track_x; }
};

}  // namespace zumbelo
