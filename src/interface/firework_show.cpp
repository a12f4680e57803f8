/*
 * Sends up rockets that burst into smoke and sparks where they end. `fire_rocket` gets the
 * launcher, which is built with its explosions and particle types on first use, and bursts it
 * once. When the rocket's particle ends, the launcher calls `explode`, which plays the next
 * explosion there and takes the rocket off the count. The emitters and types are found by name in
 * the platform's particle system, so they last from shot to shot until `clear` deletes them.
 */
#include "interface/firework_show.hpp"

#include "core/context.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

// The most rockets that may be in the air at once. `fire_rocket` counts them up and `explode`
// counts them down.
constexpr int max_rockets = 15;

constexpr const char* launcher_name = "E_FW_LAUNCHER";
constexpr by_id<const char*, 3> explosion_names{"E_FW_EXPLOSION_1", "E_FW_EXPLOSION_2",
                                                "E_FW_EXPLOSION_3"};
constexpr const char* rocket_type = "P_FW_ROCKET";
constexpr const char* smoke_type = "P_FW_SMOKE";
constexpr const char* spark_type = "P_FW_EXPLOSION";

/// What every part of a firework has in common: it glows, and flares up from nothing.
particle_type glowing(std::string_view picture, particle_type type) {
  type.images = {fmt::format("images/fireworks/{}.png", picture)};
  type.additive = true;
  type.alpha = 0;
  type.alpha_variation = 0.25;
  type.fade_in_speed = 2;
  return type;
}

// The emitters attach these types by name, so this has to run before they are set up. The rocket
// lives for 1300 ms and starts to fade only after 1250, so it stays visible nearly until it
// bursts.
void create_types(particle_system& particles) {
  particles.create_type(rocket_type, glowing("rocket", {.size = {8, 64},
                                                        .life = 1300ms,
                                                        .speed_variation = 6.25,
                                                        .direction_spread = 45,
                                                        .fade_out_speed = -3,
                                                        .fade_out_delay = 1250ms,
                                                        .scale = 0.01,
                                                        .scale_variation = 0.25,
                                                        .scale_in_speed = 0.75,
                                                        .oriented_along_path = true}));
  particles.create_type(smoke_type, glowing("stars", {.size = {128, 128},
                                                      .life = 2000ms,
                                                      .speed = 15,
                                                      .speed_variation = 15,
                                                      .direction_spread = 360,
                                                      .weight = 0.01,
                                                      .fade_out_speed = -0.75,
                                                      .fade_out_delay = 500ms,
                                                      .scale = 0.45,
                                                      .scale_variation = 0.15,
                                                      .scale_in_speed = 0.1,
                                                      .rotation_variation = 360,
                                                      .color_change = -100}));
  particles.create_type(spark_type, glowing("explosion", {.size = {64, 64},
                                                          .life = 2000ms,
                                                          .emission_radius = 30,
                                                          .speed = 24.375,
                                                          .speed_variation = 24.375,
                                                          .speed_change = -0.25,
                                                          .direction_spread = 330,
                                                          .fade_out_speed = -0.85,
                                                          .fade_out_delay = 500ms,
                                                          .scale = 0.01,
                                                          .scale_variation = 0.2,
                                                          .scale_in_speed = 0.5,
                                                          .rotation_variation = 360,
                                                          .oriented_along_path = true,
                                                          .color_change = -100}));
}

// Each channel lies in the upper half, so rockets are never dark: a fraction of 0.5 gives 192 /
// 255, about 0.75. The cap is needed because fractions close to 1 would come out slightly above 1.
color light_color(random_source& random) {
  const auto channel = [&] { return std::min(1.0, (128 + 128 * random.fraction()) / 255); };
  return {channel(), channel(), channel()};
}

// Unlike a rocket's colour, this one may be dark, as each channel covers the full range.
color any_color(random_source& random) {
  const auto channel = [&] { return random.between(0, 255) / 255.0; };
  return {channel(), channel(), channel()};
}

}  // namespace

firework_show::firework_show(context& game) : group(game.platform), game_(game) {}

void firework_show::fire_rocket(point from, group& layer) {
  particle_system& particles = platform.particles();
  // This comes first because it also creates the explosions that the loop below looks up.
  const ref<emitter> launcher = find_or_make_launcher();
  // Every call moves the emitters into the given layer, so the fireworks appear wherever the
  // latest rocket was asked for.
  layer.insert(launcher);
  for (const char* name : explosion_names) layer.insert(particles.find_emitter(name));
  launcher->set_position(from);
  // Beyond the limit the call ends without a sound or a rocket, though the emitters have already
  // moved.
  if (cnt_rockets_ >= max_rockets) return;

  random_source& random = platform.random();
  game_.sounds.play_sound(member(sound_families::brick_fire_start, random.between(1, 3)));
  const auto rocket = particles.find_type(rocket_type);
  // Speed and tint belong to the type, not to one rocket, so they are chosen anew just before each
  // burst.
  rocket->speed = random.between(150, 200);
  rocket->tint = light_color(random);
  launcher->burst();
  ++cnt_rockets_;
}

// An odd `count` fires from the right half and an even one from the left, so a caller that counts
// up alternates. With the centre at 240 and the left edge at 0, an even count starts between 50
// and 165. The middle stays free by 75 on either side.
void firework_show::fire_from_side(int count, double start_y, group& layer) {
  const bounds& edges = game_.edges();
  const bool right = count % 2 == 1;
  const double least = right ? content_centre.x + 75 : edges.left + 50;
  const double most = right ? edges.right - 50 : content_centre.x - 75;
  const int start_x = platform.random().between(static_cast<int>(least), static_cast<int>(most));
  fire_rocket({start_x, start_y}, layer);
}

// Afterwards the launcher is no longer found, so the next rocket builds everything again.
void firework_show::clear() {
  particle_system& particles = platform.particles();
  particles.delete_emitter(launcher_name);
  for (const char* name : explosion_names) particles.delete_emitter(name);
  for (const char* name : {rocket_type, smoke_type, spark_type}) particles.delete_type(name);
}

// The launcher stands for the whole set: if it exists, the types and explosions are taken to exist
// too. It is therefore created last.
ref<emitter> firework_show::find_or_make_launcher() {
  particle_system& particles = platform.particles();
  if (auto found = particles.find_emitter(launcher_name)) return found;

  create_types(particles);
  for (const char* name : explosion_names) {
    const auto explosion = particles.create_emitter(name);
    explosion->attach(smoke_type, {.rate = 3});
    explosion->attach(spark_type, {.rate = 20});
  }
  auto launcher = particles.create_emitter(launcher_name);
  launcher->attach(rocket_type, {.rate = 1});
  // The callback holds a pointer to this show, so it is valid just as long as the show lives.
  launcher->on_particle_end = [this](point at) { explode(at); };
  // A new launcher has no rockets in the air, so the count starts afresh, as does the turn of the
  // explosions.
  cnt_rockets_ = next_i_ = 0;
  return launcher;
}

void firework_show::explode(point at) {
  particle_system& particles = platform.particles();
  // Ids start at 1, so with three explosions the turn goes 1, 2, 3 and back to 1.
  next_i_ = next_i_ % explosion_names.size() + 1;
  const ref<emitter> explosion = particles.find_emitter(explosion_names[next_i_]);
  // Without the emitter there is nothing to show. The count may stay as it is, because `clear`
  // removes the launcher as well and a new one resets it.
  if (!explosion) return;

  random_source& random = platform.random();
  game_.sounds.play_sound(member(sound_families::brick_fire_bum, random.between(1, 3)));
  for (const char* name : {smoke_type, spark_type}) {
    // Smoke and sparks each draw their own colour, so one explosion usually has two.
    particles.find_type(name)->tint = any_color(random);
  }
  // The burst sits 7.5 above the point where the rocket ended.
  explosion->set_position(at - point{0, 7.5});
  explosion->to_front();
  explosion->burst();
  // This frees a place under `max_rockets`.
  --cnt_rockets_;
}

}  // namespace zumbelo
