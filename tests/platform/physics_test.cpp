/*
 * Puts bodies on stage objects, lets the world run for a while and checks motion, contacts,
 * joints, rays and stale handles. The fixture starts the world first, then its helpers make a
 * stage group for each body and attach balls, floors or coins to it. Lengths are in content units,
 * 30 to a metre, with y pointing down, so the expected values come from plain mechanics at 9.8
 * metres per second squared. Listeners are tied to an owner such as the fixture's `owner`.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/display/figures.hpp"
#include "platform/display/group.hpp"
#include "platform/physics/physics_world.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;

enum class kind { floor, ball, coin };

class physics : public testing::Test, public test_runtime {
 protected:
  physics() { world.start(); }

  body add(point at, const body_def& def) {
    return world.add_body(*platform.stage().add_group(at), def);
  }
  body add_ball(point at) {
    return add(at, {.type = kind::ball, .fixtures = {{.shape = circle_shape{10}, .bounce = 0}}});
  }
  /// Its surface is at `top`.
  body add_floor(double top) {
    return add({0, top}, {.motion = body_motion::fixed,
                          .type = kind::floor,
                          .fixtures = {{.shape = box_shape{{2000, 20}, {0, 10}}, .bounce = 0}}});
  }
  body add_coin(point at) {
    return add(at, {.motion = body_motion::fixed,
                    .type = kind::coin,
                    .fixtures = {{.shape = circle_shape{10}, .is_sensor = true}}});
  }

  physics_world& world = platform.physics();
  scope owner{platform};
};

TEST_F(physics, a_body_falls_at_30_units_a_metre_whatever_its_parent_and_not_while_paused) {
  const auto layer = platform.stage().add_group({500, 500});
  layer->set_scale(3);
  const body ball = add_ball({0, 0});
  // The ball goes into a layer that is shifted and scaled by 3, neither of which may change its
  // fall.
  layer->insert(ball.object()->shared_from_this());

  run_for(platform, 1s);
  EXPECT_NEAR(ball.linear_velocity().y, 9.8 * 30, 0.1);
  // Half of 294 units is 147; the tolerance of 3 leaves room for motion worked out in steps.
  EXPECT_NEAR(ball.object()->y, 9.8 * 30 / 2, 3);

  world.pause();
  const point paused_at = ball.position();
  run_for(platform, 1s);
  EXPECT_EQ(ball.position(), paused_at);
}

TEST_F(physics, setting_an_objects_place_moves_its_body_before_anything_else_uses_it) {
  world.set_gravity({});
  const body ball = add_ball({0, 0});
  ball.object()->set_position({300, 0});
  ball.object()->rotation = 450;
  // An impulse equal to the mass gives 1 metre a second upwards, 30 units in the second that
  // follows. It is aimed at the new place: a body still at 0 would be hit off centre and start to
  // spin.
  ball.apply_linear_impulse({0, -ball.mass()}, {300, 0});
  run_for(platform, 1s);

  EXPECT_NEAR(ball.object()->x, 300, 0.01);
  EXPECT_NEAR(ball.object()->y, -30, 0.01);
  // The angle must stay 450 and not be folded to 90.
  EXPECT_NEAR(ball.object()->rotation, 450, 0.01) << "pushed off centre";
}

TEST_F(physics, without_a_shape_a_body_is_its_objects_anchored_and_unscaled_box) {
  add_floor(100);
  const auto crate = platform.stage().add_rectangle({60, 30});
  crate->anchor_y = 0;
  crate->set_scale(3);
  // 60 x 30 units are 2 x 1 metres, so the mass is 2; the scale of 3 would have made it 18.
  EXPECT_NEAR(world.add_body(*crate).mass(), 2, 0.001);
  run_for(platform, 2s);
  // With the anchor at the top edge the crate hangs 30 below its y, so it rests at 100 - 30 = 70.
  EXPECT_NEAR(crate->y, 70, 1) << "polygons keep a thin skin between them";
}

TEST_F(physics, a_collision_names_the_other_body_and_the_own_fixture) {
  add_floor(100);
  // Three points on one line enclose no area. This shape never touches the floor but keeps its
  // number 0, so the circle is 1 and the sensor 2.
  const polygon_shape flat{{{0, 0}, {5, 5}, {10, 10}}};
  const body car =
      add({0, 0}, {.fixtures = {{.shape = flat},
                                {.shape = circle_shape{10}, .bounce = 0},
                                {.shape = box_shape{{4, 4}, {0, 30}}, .is_sensor = true}}});
  std::vector<int> fixtures;
  car.on_collision(owner, [&](const collision_event& event) {
    EXPECT_TRUE(event.other.is(kind::floor));
    if (event.phase == collision_phase::began) fixtures.push_back(event.own_fixture);
  });
  double hardest = 0;
  car.on_post_collision(owner,
                        [&](const auto& event) { hardest = std::max(hardest, event.force); });
  run_for(platform, 1s);

  // The sensor reaches down to y = 32 and the circle only to 10, so the sensor meets the floor
  // first.
  EXPECT_THAT(fixtures, ElementsAre(2, 1));
  // The circle's underside has 90 units to fall, which is 3 metres, so it lands at about 7.67
  // metres a second. The force reported is the impulse that stops it, mass times speed.
  const double landing_speed = std::sqrt(2 * 9.8 * 90 / 30);
  EXPECT_NEAR(hardest, car.mass() * landing_speed, 0.2);
}

TEST_F(physics, a_contact_listener_may_destroy_move_and_make_bodies) {
  const body ball = add_ball({0, 0});
  const body coin = add_coin({0, 50});
  int pickups = 0;
  // The coin's own object is the listener's owner, and the handle is captured by copy because the
  // listener goes on using it after destroying the object.
  coin.on_collision(*coin.object(), [&, coin](const collision_event& event) {
    ++pickups;
    coin.object()->destroy();
    event.other.object()->x = 200;
    add_floor(100);
  });
  std::vector<collision_phase> phases;
  ball.on_collision(owner, [&](const collision_event& event) {
    if (event.other.is(kind::coin)) phases.push_back(event.phase);
  });
  run_for(platform, 2s);

  EXPECT_EQ(pickups, 1);
  EXPECT_FALSE(coin);
  // The ball is still told that the contact ended, although the coin was destroyed in the middle
  // of it.
  EXPECT_THAT(phases, ElementsAre(collision_phase::began, collision_phase::ended));
  EXPECT_NEAR(ball.position().x, 200, 0.01);
  // The floor made inside the listener is real: the ball of radius 10 comes to rest on it at 100 -
  // 10.
  EXPECT_NEAR(ball.position().y, 90, 0.5);
}

TEST_F(physics, the_world_may_be_stopped_from_a_contact_and_started_afresh) {
  add_floor(20);
  const body ball = add_ball({0, 0});
  const joint weld = world.add_weld_joint(ball, add_ball({30, 0}), {});
  ball.on_collision(owner, [&](const collision_event&) { world.stop(); });
  run_for(platform, 1s);
  EXPECT_EQ(world.body_count(), 0);
  EXPECT_FALSE(weld);

  world.start();
  const body next = add_ball({0, 0});
  run_for(platform, 1s);
  // The old floor at 20 went with the stopped world, so the new ball falls freely, about 147
  // units.
  EXPECT_GT(next.position().y, 100);
}

TEST_F(physics, joints_work_in_degrees_and_content_units) {
  const body frame = add_floor(-100);
  const body wheel = add_ball({0, 0});
  const joint motor = world.add_pivot_joint(frame, wheel, {0, 0});
  motor.enable_motor(50);
  motor.set_motor_speed(577.6);
  const body shock = add_ball({100, 0});
  // The limits are given as 3 and 0, larger first, and must still mean 0 to 3. Gravity pulls the
  // ball down the axis to 3.
  world.add_piston_joint(frame, shock, {100, 0}, {0, 1}).set_limits(3, 0);
  const body pendulum = add_ball({250, 0});
  world.add_pivot_joint(frame, pendulum, {200, 0}).set_limits(-30, 30);
  run_for(platform, 1s);

  // An exact comparison: the speed must come back as it was set, with no rounding from a change of
  // units.
  EXPECT_EQ(motor.motor_speed(), 577.6);
  EXPECT_NEAR(wheel.object()->rotation, 577.6, 1);
  EXPECT_NEAR(shock.position().y, 3, 0.3);
  // The ball starts level with its pivot, 50 to the right, and swings down until the limit holds
  // it at 30 degrees.
  EXPECT_NEAR(pendulum.object()->rotation, 30, 2.5);
}

TEST_F(physics, a_weightless_passenger_does_not_pin_its_carrier) {
  const body carrier = add_ball({0, 0});
  world.add_weld_joint(carrier,
                       add({0, 0}, {.fixtures = {{.shape = circle_shape{10}, .density = 0}}}), {});
  run_for(platform, 1s);
  // A free fall gives about 147 units in a second; a passenger without density must not count as
  // an immovable weight.
  EXPECT_GT(carrier.position().y, 140);
}

TEST_F(physics, a_ray_lists_its_hits_nearest_first) {
  // The floors are added out of order so that the sorting is really tested, and the one at 140
  // lies beyond the ray's end at 130.
  for (const double top : {60, 20, 140, 100}) add_floor(top);
  std::vector<long> depths;
  for (const ray_hit& hit : world.ray_cast({0, 0}, {0, 130})) {
    depths.push_back(std::lround(hit.position.y));
  }
  EXPECT_THAT(depths, ElementsAre(20, 60, 100));
  // A ray without length hits nothing, even when it lies on a floor's surface.
  EXPECT_TRUE(world.ray_cast({0, 20}, {0, 20}).empty());
}

TEST_F(physics, stale_references_and_bad_numbers_are_harmless) {
  const body ball = add_ball({0, 0});
  const body gone = add_ball({50, 0});
  const joint pivot = world.add_pivot_joint(ball, gone, {});
  gone.object()->destroy();
  platform.step();
  // The joint went with one of its bodies, so these calls on old handles must do nothing.
  pivot.set_motor_speed(1);
  pivot.remove();
  gone.set_linear_velocity({1, 1});
  EXPECT_FALSE(world.add_weld_joint(ball, gone, {}));
  // A handle to a destroyed body still answers its last position.
  EXPECT_EQ(gone.position(), point(50, 0));

  ball.object()->x = std::numeric_limits<double>::quiet_NaN();
  ball.apply_angular_impulse(std::numeric_limits<double>::infinity());
  platform.step();
  // The sum is finite only if both parts are, so a single check covers the position and the
  // rotation.
  EXPECT_TRUE(std::isfinite(ball.position().x + ball.object()->rotation));
  // Nine points, all the same, are refused with an exception, whereas the three points on a line
  // in an earlier test are tolerated.
  EXPECT_THROW(add({}, {.fixtures = {{.shape = polygon_shape{std::vector<point>(9)}}}}),
               std::invalid_argument);
}

}  // namespace
}  // namespace zumbelo
