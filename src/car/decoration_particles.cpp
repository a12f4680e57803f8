/*
 * Turns a particle kind into a running emitter. The settings are layered: bubbles and stars start
 * from the trail, which starts from the sparkles, so a value changed in the sparkles reaches the
 * others unless they overwrite it. Emitters of one kind share a particle type and find it by name,
 * so the name patterns here and in `particle_type_of` must change together.
 */
#include "car/decoration_particles.hpp"

#include <fmt/core.h>

#include "car/decoration.hpp"

namespace zumbelo {
namespace {

struct particle_kind {
  particle_type type;
  emitter_options source;
  double rate = 0;
  /// The race varies the rate with the car's speed.
  bool follows_speed = false;
};

particle_kind sparkles() {
  return {.type = {.images = {decoration_image("2_particle")},
                   .size = {15, 16},
                   .life = 800ms,
                   .shape = emission_shape::ring,
                   .emission_radius = 25,
                   .alpha = 0.9,
                   .fade_in_speed = 2,
                   .fade_out_speed = 2,
                   .fade_out_delay = 500ms,
                   .scale = 0.7,
                   .scale_variation = 0.3,
                   .scale_max = 1,
                   .scale_in_speed = 0.1,
                   .rotation_variation = 360,
                   .rotation_change = 40},
          .source = {.loops = true},
          .rate = 10};
}

/// Sparkles that are blown away backwards.
particle_kind trail(point from, double direction, double rate) {
  particle_kind kind = sparkles();
  kind.type.speed = 50;
  kind.type.direction_spread = 40;
  kind.source.position = from;
  kind.source.direction = direction;
  kind.rate = rate;
  kind.follows_speed = true;
  return kind;
}

particle_kind bubbles() {
  particle_kind kind = trail({-10, -28}, 270, 5);
  particle_type& type = kind.type;
  type.images = {decoration_image("8_particle")};
  type.size = {30, 30};
  type.life = 1500ms;
  type.shape = emission_shape::line;
  type.emission_radius = 15;
  type.alpha = 0.5;
  type.alpha_variation = 0.1;
  // The inherited 500ms would start the fade with 1000ms of the bubble's life left; this leaves
  // the last 250ms of 1500.
  type.fade_out_delay = 1250ms;
  type.scale = 0.8;
  type.scale_variation = 0.2;
  type.scale_in_speed = 2;
  return kind;
}

particle_kind stars() {
  particle_kind kind = trail({}, 225, 25);
  kind.type.images = {decoration_image("9_particle_1"), decoration_image("9_particle_2"),
                      decoration_image("9_particle_3")};
  kind.type.size = {25, 25};
  kind.type.emission_radius = 10;
  return kind;
}

particle_kind describe(int kind) {
  if (kind == soap_bubbles) return bubbles();
  // Any number but 8 and 9 ends up as sparkles, though its emitter and type are still named after
  // the number itself.
  return kind == unicorn_stars ? stars() : sparkles();
}

// The lowest free number wins: with 1 and 3 taken, the next emitter gets 2.
std::string free_emitter_name(const particle_system& particles, int kind) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("decoration_{}_E_{}", kind, number);
    if (!particles.find_emitter(name)) return name;
  }
}

}  // namespace

ref<emitter> start_decoration_emitter(particle_system& particles, int kind,
                                      const std::weak_ptr<group>& drawn_in) {
  particle_kind wanted = describe(kind);
  const std::string type_name = fmt::format("decoration_{}_P", kind);
  if (!particles.find_type(type_name)) {
    wanted.type.parent = drawn_in;
    particles.create_type(type_name, wanted.type);
  }

  auto source = particles.create_emitter(free_emitter_name(particles, kind), wanted.source);
  source->attach(type_name, {.rate = wanted.rate, .delay = 100ms});
  // Sparkles leave the emitter's own rate alone; bubbles put 5 there and stars 25.
  if (wanted.follows_speed) source->rate = wanted.rate;
  source->start();
  return source;
}

// Cuts the name at the marker: "decoration_8_E_12" gives "decoration_8" and so "decoration_8_P".
std::string particle_type_of(const emitter& source) {
  return source.name().substr(0, source.name().find("_E_")) + "_P";
}

}  // namespace zumbelo
