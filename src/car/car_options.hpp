#pragma once

#include <functional>
#include <optional>

#include "platform/units.hpp"

namespace zumbelo {

class group;

struct car_options {
  int id = 1;
  /// In the garage: placed stickers and decorations answer touches.
  bool customizating = false;
  /// In the garage: the room on screen, whose placed things alone answer touches.
  std::function<int()> garage_step;
  /// Where the exhaust and the decorations' particles are drawn; in the car when empty.
  std::weak_ptr<group> smoke_parent;
  std::weak_ptr<group> particle_parent;
  /// Of the particles, and with `body` of the whole car.
  double scale = 1;
  /// Builds the physics rig, and leaves the decorations that trail particles to the caller.
  bool body = false;
  /// Half the pause between two blinks.
  milliseconds blink_duration = 2s;
  /// The vertical scale of a shadow on the ground; none when absent.
  std::optional<double> shadow;
  bool no_particles = false;
  bool dont_animate = false;
  bool random_animations = false;
};

}  // namespace zumbelo
