/*
 * Runs emitters inside a test runtime and checks how many particles they give, where these travel,
 * how they look and when they end. The fixture's `make` defines a type and an emitter, joins them
 * and puts the emitter in `layer`, while the place where each particle ends is noted in `endings`.
 * The tests then start or burst the emitter, let game time pass, and read the counts, the endings
 * or the screen.
 */
#include <gtest/gtest.h>

#include "platform/display/group.hpp"
#include "platform/geometry.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

class particles : public testing::Test, public test_runtime {
 protected:
  ref<emitter> make(particle_type type, emission how, const emitter_options& options = {}) {
    system.create_type("P", std::move(type));
    auto made = system.create_emitter("E", options);
    made->attach("P", how);
    made->on_particle_end = [this](point at) { endings.push_back(at); };
    // The emitter lives in `layer`, so moving, turning or destroying that group acts on it as
    // well.
    layer->insert(made);
    return made;
  }

  particle_system& system = platform.particles();
  ref<group> layer = platform.stage().add_group();
  std::vector<point> endings;
};

TEST_F(particles, an_emission_gives_its_rate_for_its_duration) {
  struct example {
    emission how;
    bool loops;
    int after_three_seconds;
  };
  // With a life of 10 s nothing dies before the count: 350 x 0.1 s is 35 and 12 x 3 s is 36. In
  // the third case 500 ms of emission alternate with 500 ms of rest, so 3 s hold three rounds of
  // 5. A negative rate gives nothing.
  for (const auto& [how, loops, expected] :
       {example{{350, 100ms}, false, 35}, example{{12, 1s}, true, 36},
        example{{10, 500ms, 500ms}, true, 15}, example{{-5, 1s}, true, 0}}) {
    const auto source = make({.life = 10s}, how, {.loops = loops});
    source->start();
    run_for(platform, 3s);
    EXPECT_EQ(source->particle_count(), expected) << how.rate;
  }
}

TEST_F(particles, a_slow_emitter_that_is_started_every_frame_still_emits) {
  const auto splash = make({.life = 10s}, {30, 50ms});
  for (int frame = 0; frame < frames_per_second; ++frame) {
    // Starting again must not throw away the part of a particle already due, or the count would
    // fall short of 30 in a second.
    splash->start();
    platform.step();
  }
  EXPECT_EQ(splash->particle_count(), 30);
}

TEST_F(particles, a_particle_starts_at_its_emitter_and_stays_behind_in_its_own_group) {
  const auto world = platform.stage().add_group({-1000, 0});
  const auto exhaust =
      make({.parent = world, .speed = 100}, {.rate = 1}, {.position = {10, 0}, .direction = -90});
  exhaust->set_scale(0.5);
  layer->set_position({100, 200});
  layer->rotation = 90;
  exhaust->burst();
  // The particle has already been born, so moving its emitter's layer must not drag it along.
  layer->x += 500;
  EXPECT_FALSE(world->local_bounds());
  run_for(platform, 1s);

  ASSERT_EQ(endings.size(), 1U);
  // The layer's quarter turn carries the emitter's (10, 0) to (0, 10), which is (100, 210) on the
  // stage and (1100, 210) in `world`. The turn also makes direction -90 point up, and the scale of
  // 0.5 shortens the flight from 100 units to 50.
  EXPECT_LT(distance(endings[0], {1100, 210 - 50}), 0.01);
  EXPECT_TRUE(world->children().empty());
}

TEST_F(particles, a_particle_is_drawn_tinted_where_it_has_flown_to_until_it_has_faded) {
  const auto spark = make({.images = {"images/fireworks/explosion.png"},
                           .size = {64, 64},
                           .life = 10s,
                           .speed = 100,
                           .fade_out_speed = -2,
                           .fade_out_delay = 1s,
                           .tint = {1, 0, 0}},
                          {.rate = 1}, {.position = {140, 160}, .direction = 90});
  const auto screen_centre = [this] {
    const pixel_buffer shown = platform.renderer().read_screen();
    return shown.at(shown.size.width / 2, shown.size.height / 2);
  };
  spark->burst();
  EXPECT_EQ(screen_centre().r, 0);
  // At 100 units a second the spark has moved from x = 140 to 240, which brings it over the middle
  // of the screen.
  run_for(platform, 1s);
  EXPECT_GT(screen_centre().r, 100);
  // The tint keeps red alone, so green must stay at zero.
  EXPECT_EQ(screen_centre().g, 0);
  run_for(platform, 600ms);
  // Fading starts after 1 s and takes half a second at a speed of -2, so the spark is gone by 1.6
  // s, long before its life of 10 s is up.
  EXPECT_EQ(spark->particle_count(), 0);
}

TEST_F(particles, nothing_is_born_or_ages_while_frozen) {
  const auto source = make({}, {.rate = 60}, {.loops = true});
  source->start();
  run_for(platform, 500ms);
  system.freeze();
  run_for(platform, 2s);
  EXPECT_EQ(source->particle_count(), 30);
  EXPECT_TRUE(endings.empty());

  system.wake_up();
  run_for(platform, 600ms);
  // Without the frozen 2 s, 1.1 s have passed. Particles live for 1 s, so those born in the first
  // 100 ms have ended: 60 x 0.1 is 6.
  EXPECT_EQ(endings.size(), 6U);
}

TEST_F(particles, an_emitter_goes_with_its_parent_or_from_inside_its_own_listener) {
  const auto world = platform.stage().add_group();
  make({.parent = world}, {.rate = 5})->burst();
  layer->destroy();
  EXPECT_FALSE(system.find_emitter("E"));
  // The particles flew in `world`, which still stands, yet they go together with their emitter.
  EXPECT_TRUE(world->children().empty());
  // Starting an emitter that no longer exists must do nothing.
  system.start_emitter("E");

  // The old layer is destroyed, so `make` needs a living group to put the next emitter in.
  layer = world;
  int reports = 0;
  make({}, {.rate = 5})->on_particle_end = [&](point) {
    ++reports;
    system.clean_up();
  };
  system.find_emitter("E")->burst();
  run_for(platform, 2s);
  // The first ending removes the emitter, so the other four particles are never reported.
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(system.emitter_count(), 0);
}

}  // namespace
}  // namespace zumbelo
