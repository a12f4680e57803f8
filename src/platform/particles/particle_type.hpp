#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/units.hpp"

namespace zumbelo {

class group;

/// Where around its emitter a particle is born.
enum class emission_shape {
  /// At the emitter itself, whatever the radius.
  point = 0,
  /// On a line across the emitter's direction, as long as the radius.
  line = 1,
  disc = 2,
  ring = 3,
};

/// The look and the motion of one kind of particle. Changes are per second and angles in degrees.
/// A variation adds a random share of itself to the value above it.
struct particle_type {
  /// Each particle shows one of these.
  std::vector<std::string> images;
  extent size;
  bool additive = false;
  /// The group that the particles are drawn in, and move with; without one, the emitter's parent.
  std::weak_ptr<group> parent;
  milliseconds life = 1s;
  bool removed_off_screen = false;
  /// In content units, where set: a particle that leaves this part of the screen comes back in at
  /// its far side, so that it stays in view however the group it is drawn in moves.
  std::optional<bounds> area;

  emission_shape shape = emission_shape::point;
  double emission_radius = 0;

  /// Content units a second.
  double speed = 0;
  double speed_variation = 0;
  /// As a share of the present speed: at -2 a particle comes to rest after half its `speed`.
  double speed_change = 0;
  /// The width of the fan around the emitter's direction; 360 is any direction.
  double direction_spread = 0;
  /// 0.3 falls like a drop of water, -0.025 rises like smoke.
  double weight = 0;

  double alpha = 1;
  double alpha_variation = 0;
  double alpha_max = 1;
  double fade_in_speed = 0;
  /// Takes over from the fade-in after its delay; its sign does not matter.
  double fade_out_speed = 0;
  milliseconds fade_out_delay = 0ms;

  double scale = 1;
  double scale_variation = 0;
  double scale_max = 10;
  double scale_in_speed = 0;
  /// Takes over from the growth after its delay; its sign does not matter.
  double scale_out_speed = 0;
  milliseconds scale_out_delay = 0ms;

  double rotation = 0;
  double rotation_variation = 0;
  double rotation_change = 0;
  /// Adds the emitter's direction at birth to the rotation.
  bool turned_with_emitter = true;
  /// Adds the direction of travel instead: the top of the image leads.
  bool oriented_along_path = false;

  color tint = white;
  /// For each of red, green and blue, out of 255.
  double color_change = 0;
};

}  // namespace zumbelo
