/*
 * Computes the birth and the frame-by-frame motion of single particles. `born` rolls the starting
 * values from the type and the nozzle; after that `advance` moves a particle by one fixed step and
 * `is_spent` tells when it can go. The type is passed in each time and not stored, so its rates
 * and limits act on live particles too.
 */
#include "platform/particles/particle.hpp"

#include <algorithm>
#include <cmath>

#include "platform/geometry.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr double step = 1.0 / frames_per_second;
/// The downward acceleration of a weight of 1, in content units.
constexpr double gravity = 1500;
constexpr point up{0, -1};

/// Relative to an unscaled emitter that points up.
point birthplace(const particle_type& type, random_source& random) {
  // Both numbers are drawn for every shape, needed or not, so the shape does not shift the random
  // sequence.
  const double share = random.fraction();
  const point rim = rotated(up, random.fraction() * 360) * type.emission_radius;
  switch (type.shape) {
    case emission_shape::line:
      return {(share - 0.5) * type.emission_radius, 0};
    case emission_shape::disc:
      // The root spreads particles evenly over the area: a share of 0.25 lands at half the radius,
      // and the circle within that is a quarter of the disc.
      return rim * std::sqrt(share);
    case emission_shape::ring:
      return rim;
    case emission_shape::point:
      break;
  }
  return {};
}

/// A value that grows up to its limit until it starts to wane.
double wax_or_wane(double value, double growth, double limit, double decline, bool waning) {
  // `std::clamp` needs an upper bound that is not below the lower one, hence the floor of 0 under
  // the limit.
  return std::clamp(value + (waning ? -std::abs(decline) : growth) * step, 0.0,
                    std::max(limit, 0.0));
}

bool is_fading(const particle_type& type, milliseconds age) {
  return type.fade_out_speed != 0 && age > type.fade_out_delay;
}

}  // namespace

particle particle::born(const particle_type& type, const nozzle& from, random_source& random) {
  const auto vary = [&](double base, double variation) {
    return base + random.fraction() * variation;
  };
  const double heading = vary(from.direction - type.direction_spread / 2, type.direction_spread);
  const double speed = vary(type.speed, type.speed_variation) * from.scale;
  // `angle` adds the direction of travel to oriented particles, so adding the emitter's direction
  // here would turn them twice.
  const bool turned = type.turned_with_emitter && !type.oriented_along_path;

  particle made{
      .position = from.position + rotated(birthplace(type, random), from.direction) * from.scale,
      .velocity = rotated(up, heading) * speed,
      .rotation = vary(type.rotation, type.rotation_variation) + (turned ? from.direction : 0),
      .scale = vary(type.scale, type.scale_variation),
      .emitter_scale = from.scale,
      .tint = type.tint};
  made.tint.a = std::min(vary(type.alpha, type.alpha_variation), type.alpha_max);
  return made;
}

void particle::advance(const particle_type& type) {
  age += frame_time;
  velocity = velocity * (1 + type.speed_change * step);
  velocity.y += type.weight * gravity * emitter_scale * step;
  position = position + velocity * step;
  rotation += type.rotation_change * step;

  scale = wax_or_wane(scale, type.scale_in_speed, type.scale_max, type.scale_out_speed,
                      type.scale_out_speed != 0 && age > type.scale_out_delay);
  tint.a = wax_or_wane(tint.a, type.fade_in_speed, type.alpha_max, type.fade_out_speed,
                       is_fading(type, age));
  // A `color_change` of 51 adds 0.2 a second.
  for (double* component : {&tint.r, &tint.g, &tint.b}) {
    *component = std::clamp(*component + type.color_change / 255 * step, 0.0, 1.0);
  }
}

bool particle::is_spent(const particle_type& type) const {
  // Comparing with 0 exactly works because the clamp in `advance` yields 0 itself. The check for
  // fading spares a particle that is still invisible before its fade-in.
  return age + 1us >= type.life || (tint.a == 0 && is_fading(type, age));
}

double particle::angle(const particle_type& type) const {
  return type.oriented_along_path ? rotation + angle_between({}, velocity) + 90 : rotation;
}

}  // namespace zumbelo
