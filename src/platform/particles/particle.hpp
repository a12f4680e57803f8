#pragma once

#include "platform/particles/particle_type.hpp"

namespace zumbelo {

class random_source;
class texture;

/// An emitter as seen from the group that its particles are drawn in.
struct nozzle {
  point position;
  /// Degrees clockwise from straight up.
  double direction = 0;
  double scale = 1;
};

/// One particle, in the coordinates of the group it is drawn in.
struct particle {
  static particle born(const particle_type& type, const nozzle& from, random_source& random);

  /// One frame has passed.
  void advance(const particle_type& type);
  /// Its life is over, or it has faded for good.
  bool is_spent(const particle_type& type) const;
  /// The rotation it is drawn at.
  double angle(const particle_type& type) const;

  point position;
  point velocity;
  double rotation = 0;
  double scale = 1;
  double emitter_scale = 1;
  color tint;
  milliseconds age{};
  /// Kept alive by its batch; null when the image is missing.
  texture* picture = nullptr;
};

}  // namespace zumbelo
