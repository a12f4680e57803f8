/*
 * Sets up the particles of a race and adjusts them every frame to the car's movement. Decorations
 * that trail particles ride on small bodies of their own, welded to the chassis, and their
 * emitters are collected once at construction. The snow then runs by itself, while the splash
 * waits until `follow_speed` finds the car moving forwards in water. Emitters of snow and splash
 * sit in a layer that does not scroll, but their particles are drawn in one that does.
 */
#include "race/race_particles.hpp"

#include "car/decoration_particles.hpp"

namespace zumbelo {

// The order matters. Decorations come first so that their emitters exist when `trails_` is filled.
// Snow and water come after it; otherwise their emitters, which have rates too, would be taken for
// trails and have their rates changed by speed.
race_particles::race_particles(race_base& race)
    : race_(race), particles_(race.platform.particles()) {
  for (const placement& entry : race_.car->record().decorations) {
    if (trails_particles(entry.id)) weld_decoration(entry);
  }
  for (const auto& each : particles_.emitters()) {
    if (each->rate) trails_.push_back(each);
  }
  if (race_.definition.snow) init_snow_particles();
  init_water_particles();
}

// The trail group is added before the carrier, so the particles are drawn behind the decoration
// that emits them. The carrier can take over the chassis position unchanged because the car layer
// and both decoration layers scroll together.
void race_particles::weld_decoration(const placement& entry) {
  group& layer =
      entry.id == bubbles_decoration ? *race_.layer.decoration_7 : *race_.layer.decoration_8;
  const auto trail = layer.add_group();
  const auto carrier = carriers_.emplace_back(layer.add_group(race_.chassis().position()));
  carrier->set_scale(race_car_scale);
  race_
      .add_item(new_decoration(race_.app, *carrier, entry.id,
                               {.particle_parent = trail, .scale = race_car_scale}))
      ->place_on_car(race_.car->id, entry);

  // The negative group index keeps the circle from colliding with fixtures that carry the same
  // index. The joint is anchored at the carrier's position, which is still the chassis position at
  // this point.
  physics_world& world = race_.platform.physics();
  const fixture_def weightless{.shape = circle_shape{10},
                               .density = 0,
                               .friction = 0,
                               .bounce = 0,
                               .filter = {.group_index = -1}};
  world.add_weld_joint(race_.rig().chassis, world.add_body(*carrier, {.fixtures = {weightless}}),
                       carrier->position());
}

// Sets position and rotation directly, so that the weld joints do not have to drag the carriers
// across the gap after a jump.
void race_particles::catch_up_with_car() {
  for (const auto& carrier : carriers_) {
    carrier->set_position(race_.chassis().position());
    carrier->rotation = race_.chassis().rotation;
  }
}

void race_particles::init_snow_particles() {
  const bounds& edges = race_.app.edges();
  // The fade takes 19 s from full opacity and starts after 6 s, which together make up the 25 s of
  // life.
  particles_.create_type("Snow", {.images = {world_image("snowflake")},
                                  .size = {15, 11},
                                  .additive = true,
                                  .parent = race_.layer.snow,
                                  .life = 25s,
                                  // The snow goes round as the car drives on, ahead of it above
                                  // all, so that it never thins out.
                                  .area = bounds{edges.left - 100, edges.top - 50,
                                                 edges.right + 1000, edges.bottom + 50},
                                  .shape = emission_shape::line,
                                  .emission_radius = 3 * edges.width(),
                                  .speed = 30,
                                  .speed_variation = 50,
                                  .direction_spread = 20,
                                  // Slow enough that a flake drifts on for its whole life.
                                  .fade_out_speed = -1.0 / 19,
                                  .fade_out_delay = 6s,
                                  .scale = 0.4,
                                  .scale_variation = 0.3,
                                  .scale_max = 1,
                                  .scale_in_speed = 0.05,
                                  .rotation = 90});
  // Kept in `back`, which the camera does not move, the emitter stays beyond the right edge of the
  // screen for the whole race.
  const auto source = particles_.create_emitter(
      "SnowEmmiter",
      {.position = {edges.right + edges.width() / 2, edges.top}, .direction = 200, .loops = true});
  race_.layer.back->insert(source);
  source->attach("Snow", {.rate = 12});
  source->start();
}

void race_particles::init_water_particles() {
  particles_.create_type("WaterParticle", {.images = {world_image("water_particle")},
                                           .size = {8, 19},
                                           .parent = race_.layer.snow,
                                           .life = 500ms,
                                           .shape = emission_shape::line,
                                           .emission_radius = 15,
                                           .speed = 150,
                                           .speed_variation = 50,
                                           .direction_spread = 70,
                                           .weight = 0.3,
                                           .fade_out_speed = -1.5,
                                           .fade_out_delay = 150ms,
                                           .scale = 0.6,
                                           .scale_variation = 0.2,
                                           .scale_max = 1,
                                           .scale_in_speed = 0.05,
                                           .rotation = 180,
                                           .oriented_along_path = true});
  // The x can be fixed because the camera holds the car at `car_screen_x` and this layer does not
  // scroll. The emitter is not started here; a burst lasts 50 ms, so `follow_speed` starts it
  // again for as long as the car drives through water.
  splash_ = particles_.create_emitter(
      "WaterEmmiter", {.position = {car_screen_x + 10, race_.app.edges().bottom - 85}});
  race_.layer.back->insert(splash_);
  splash_->attach("WaterParticle", {.rate = 50, .duration = 50ms});
}

void race_particles::follow_speed(double dx) {
  // Rolling backwards makes `dx` negative, hence the floor at zero: a rate of 5 with a `dx` of -8
  // gives 0. Reading `rate` unchecked relies on the constructor having kept just the emitters that
  // have one.
  for (const auto& trail : trails_) {
    trail->set_rate(particle_type_of(*trail), std::max(0.0, *trail->rate + dx));
  }
  // Standing still or rolling back makes no splash. At a `dx` of 10 the rate is 50. The surface
  // height needs no conversion between layers, since the camera shifts them in x alone.
  if (race_.rig().water > 0 && dx > 0.1) {
    splash_->y = water_surface_y + 25;
    splash_->set_rate("WaterParticle", 20 + 3 * dx);
    splash_->start();
  }
}

}  // namespace zumbelo
