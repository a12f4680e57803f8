/*
 * Gives a car an emitter whose particle types carry the car's id in their names, so cars with
 * different engines do not overwrite each other's smoke. The constructor builds the emitter and
 * fits it to the engine in the record; after the engine changes, `init_car_smoke_particles` has to
 * run again, because `puff` just starts what is attached. Without particles the pipe stays null
 * and both methods do nothing.
 */
#include "car/exhaust.hpp"

#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

constexpr int glittering_engine = 4;

particle_type smoke(const car_options& options, int engine) {
  return {.images = {fmt::format("images/cars_costumization/tank_shop/smoke_{}.png", engine)},
          .size = extent{53, 50} * options.scale,
          .parent = options.smoke_parent,
          .life = 2500ms,
          .speed = 30,
          .speed_variation = 50,
          .direction_spread = 20,
          .weight = -0.025,
          .alpha = 0.75,
          .alpha_max = 0.8,
          .fade_out_speed = 1.25,
          .fade_out_delay = 600ms,
          .scale = 0.4,
          .scale_variation = 0.3,
          .scale_max = 1,
          .scale_in_speed = 0.05,
          .rotation = 90};
}

particle_type glitter(const car_options& options) {
  particle_type type = smoke(options, glittering_engine);
  type.images = {"images/cars_costumization/engine_shop/engine_4_particle.png"};
  // Replaces a size that was already scaled, so the scale is applied again: 15 by 15 at a scale of
  // 0.5.
  type.size = extent{30, 30} * options.scale;
  type.scale = 0.3;
  type.scale_variation = 0.2;
  return type;
}

}  // namespace

car_exhaust::car_exhaust(car_base& owner) : car_(owner) {
  if (car_.options.no_particles) return;
  pipe_ = car_.platform.particles().create_emitter(fmt::format("CarSmokeEmmiter{}", car_.id),
                                                   {.position = {-100, 48}, .direction = -90});
  car_.everything->insert(pipe_);
  init_car_smoke_particles();
}

void car_exhaust::init_car_smoke_particles() {
  if (!pipe_) return;
  particle_system& particles = car_.platform.particles();
  const std::string smoke_name = fmt::format("CarSmoke{}", car_.id);
  const std::string glitter_name = fmt::format("CarGlitter{}", car_.id);
  const int engine = car_.record().engine;

  pipe_->clear_particles();
  particles.create_type(smoke_name, smoke(car_.options, engine));
  pipe_->attach(smoke_name, {.rate = 12});
  if (engine == glittering_engine) {
    particles.create_type(glitter_name, glitter(car_.options));
    pipe_->attach(glitter_name, {.rate = 20});
  } else {
    // Needed when a car moves from engine 4 to another; it also runs on first setup, when no
    // glitter has been attached.
    pipe_->detach(glitter_name);
  }
}

void car_exhaust::puff() const {
  if (pipe_) pipe_->start();
}

}  // namespace zumbelo
