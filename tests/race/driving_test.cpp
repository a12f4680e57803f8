/*
 * Drives cars over short made-up tracks, and over the shipped first level, to check finishing,
 * pedals, jumps, upgrades and fuel. A test starts a track, holds or lifts pedals while game time
 * passes, then reads the state of the race, the screen, the stored progress or the count of sounds
 * played. gtest builds a new fixture for each test, so no state carries over from one to another.
 */
#include "race/test_race.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

struct driving : testing::Test, test_race {};

TEST_F(driving, each_car_finishes_the_first_level_on_gas_alone_and_opens_the_second) {
  const auto first_level =
      json::parse(std::ifstream(resources_beside_program() + "/levels/level_1_1"));
  // Indexed by car number: car 2 is expected at 18.2 seconds, and 17.5 to 18.9 passes.
  const by_id<double, car_count> seconds{12.6, 18.2, 12.6, 18.2};

  for (int id = 1; id <= car_count; ++id) {
    SCOPED_TRACE(id);
    // The car before has opened this level, so it is locked again; otherwise the last check would
    // hold without this car's doing.
    stats().islands[1].levels[2] = level_state::locked;
    start(first_level, id);
    const int coins_before = stats().coins;
    const milliseconds started = platform().time();
    hold(gas);
    ASSERT_TRUE(finishes());
    EXPECT_NEAR((platform().time() - started) / 1s, seconds[id], 0.7);

    lift(gas);
    wait(1s);
    EXPECT_GT(race().picked_coins, 0);
    EXPECT_EQ(stored().coins, coins_before + race().picked_coins);
    EXPECT_EQ(stored().islands[1].levels[2], level_state::open);
  }
}

TEST_F(driving, the_celebration_waits_for_the_last_finger_and_comes_once) {
  start(track_with({{{"g_s", 9}}, {}, {}, {}, {{"g_s", 9}}, {}, {}, {}, {{"g_s", 9}}}));
  hold(gas);
  // Finger 7 outlasts the first one: the car is at rest by the next check, yet nothing is
  // celebrated while this finger is down.
  touch(touch_phase::began, gas + point{0, -40}, 7);
  ASSERT_TRUE(finishes());
  lift(gas);
  wait(3s);
  EXPECT_NEAR(velocity().x, 0, 5);
  EXPECT_FALSE(shows(game().texts().level_completed));

  touch(touch_phase::ended, gas, 7);
  wait(1s);
  // A tap during the celebration must not start a second one, which would show as a second forward
  // button at the end.
  tap(gas);
  wait(1s);
  EXPECT_EQ(find_all("button_forward.png").size(), 0) << "its buttons come later";
  wait(5s);
  EXPECT_EQ(find_all("button_forward.png").size(), 1);
}

TEST_F(driving, the_pedal_pressed_last_counts_and_the_other_takes_over_when_it_lifts) {
  start(track_with());
  touch(touch_phase::began, content_centre);
  wait(1s);
  touch(touch_phase::ended, content_centre);
  EXPECT_EQ(race().fuel(), 1) << "the middle strip is no pedal";

  hold(gas);
  wait(2s);
  hold(brake);
  wait(1s);
  EXPECT_EQ(race().motor_speed(), 0);
  lift(brake);
  wait(1500ms);
  EXPECT_GT(race().motor_speed(), 500);

  hold(brake);
  lift(gas);
  wait(1s);
  EXPECT_EQ(race().motor_speed(), 0);
  // The two presses of the brake lie 2.5 seconds apart, one second held and 1.5 lifted, and that
  // is still too close for another squeal.
  EXPECT_EQ(times_played("moto_brake"), 1) << "the second squeal came too soon";
}

TEST_F(driving, a_standing_jump_rises_a_hundred_units_and_the_next_waits_a_second) {
  start(track_with());
  hold(gas);
  ASSERT_TRUE(reaches(600)) << "clear of the arch's roof";
  lift(gas);
  wait(4s);

  const double rest_y = car_at().y;
  double top_y = rest_y;
  jump();
  jump();
  // The condition only records the highest point, which is the smallest y, as y grows downwards.
  // The comma then makes it false, so the full second passes.
  wait_until([&] { return top_y = std::min(top_y, car_at().y), false; }, 1s);
  EXPECT_THAT(rest_y - top_y, AllOf(Gt(95), Lt(110)));
  EXPECT_EQ(times_played("moto_jump"), 1);
  jump();
  EXPECT_EQ(times_played("moto_jump"), 2) << "also in mid-air";
}

TEST_F(driving, a_better_engine_is_faster_and_a_better_tank_lasts_longer) {
  // Reads both values at about x 1900, so that runs with different parts are compared over the
  // same distance. The parts are set before start, which sets up the car.
  const auto drive_with = [this](int engine, int tank) {
    stats().cars[1].engine = engine;
    stats().cars[1].tank = tank;
    start(track_with());
    hold(gas);
    reaches(1900);
    const std::pair speed_and_burnt{race().motor_speed(), 1 - race().fuel()};
    lift(gas);
    return speed_and_burnt;
  };
  const auto [speed, burnt] = drive_with(1, 1);
  EXPECT_GT(drive_with(4, 1).first, speed + 100);
  // A tank of level 4 burns 0.76 of the share: where the first uses 0.50, this one uses 0.38.
  EXPECT_NEAR(drive_with(1, 4).second / burnt, 0.76, 0.01);
}

TEST_F(driving, a_can_fills_the_tank_and_the_warning_comes_again) {
  start(track_with({{}, {}, {}, {}, {{"g_s", 9}}}));
  hold(gas);
  ASSERT_TRUE(wait_until([&] { return times_played("moto_refill") > 0; }));
  EXPECT_GT(race().fuel(), 0.99);
  const int warnings = times_played("sfx/clock");
  EXPECT_GT(warnings, 0);

  // Refilling has to arm the warning again. It is still silent just below 0.26 and sounds once
  // within the next 200 ms, so its limit lies slightly lower.
  wait_until([&] { return race().fuel() < 0.26; });
  EXPECT_EQ(times_played("sfx/clock"), warnings);
  wait(200ms);
  EXPECT_EQ(times_played("sfx/clock"), warnings + 1);
}

}  // namespace
}  // namespace zumbelo
