/*
 * Defines the particle effects that celebrate a reward and puts their emitters into a display
 * group. Each table row ties an emitter's name to a particle type, the function that builds it and
 * its flow. Emitters are shared through the particle system, so other code can start one by name
 * alone.
 */
#include "interface/reward_bursts.hpp"

#include "interface/style.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

particle_type flying_coin() {
  return {.images = {ui_picture("coin_sprite_1")},
          .size = {26, 26},
          .life = 2500ms,
          .speed = 50,
          .speed_variation = 500,
          .speed_change = -2.5,
          .direction_spread = 360,
          .fade_out_speed = -3.5,
          .fade_out_delay = 1000ms,
          .scale = 0.6,
          .scale_variation = 0.3,
          .scale_max = 3,
          .scale_in_speed = 0.05,
          .rotation = 180};
}

// Starts from the coin, so a change to the coin's life, direction, scale or rotation changes this
// one too; only the fields set here are its own.
particle_type flying_sparkle() {
  particle_type sparkle = flying_coin();
  sparkle.images = {sparkle_picture};
  sparkle.size = sparkle_size;
  sparkle.additive = true;
  sparkle.speed_variation = 250;
  sparkle.speed_change = -1.5;
  sparkle.fade_out_speed = -3;
  sparkle.fade_out_delay = 400ms;
  return sparkle;
}

particle_type drifting_sparkle() {
  return {.images = {sparkle_picture},
          .size = sparkle_size,
          .additive = true,
          .life = 1500ms,
          .removed_off_screen = true,
          .shape = emission_shape::disc,
          .emission_radius = 300,
          .speed = -10,
          .speed_variation = 20,
          .direction_spread = 360,
          .alpha = 0.2,
          .alpha_max = 0.4,
          .fade_in_speed = 1,
          .fade_out_speed = -2.2,
          .fade_out_delay = 1000ms,
          .scale = 0.05,
          .scale_variation = 0.1,
          .scale_max = 1.5,
          .scale_in_speed = 1,
          .rotation_variation = 360,
          .rotation_change = 10};
}

struct burst_definition {
  const char* emitter_name;
  const char* type_name;
  // A function and not a finished type, so that the table can be constexpr and a type is built
  // only when its emitter is missing.
  particle_type (*type)();
  emission flow;
};

constexpr burst_definition bursts[] = {
    {reward_burst::coins, "coin_P", flying_coin, {350, 100ms}},
    {reward_burst::item_unlocked, "unlock_P", flying_sparkle, {350, 100ms}},
    {reward_burst::island_unlocked, "unlock_island_P", drifting_sparkle, {100, 2000ms}},
};

}  // namespace

void add_reward_bursts(group& parent) {
  particle_system& particles = parent.platform.particles();
  for (const burst_definition& burst : bursts) {
    ref<emitter> source = particles.find_emitter(burst.emitter_name);
    if (!source) {
      // The type comes first, since the emitter attaches it by name.
      particles.create_type(burst.type_name, burst.type());
      source = particles.create_emitter(burst.emitter_name, {.position = content_centre});
      source->attach(burst.type_name, burst.flow);
    }
    // Runs for emitters that were found as well, so a later call brings the existing ones to its
    // own `parent`.
    parent.insert(source);
  }
}

}  // namespace zumbelo
