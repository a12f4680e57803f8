/*
 * Lets the car run dry or fall, then checks how the race stops, what a paid continue restores and
 * what happens when the offer runs out. A test usually holds the gas until the failure comes,
 * lifts it, and then pays or waits; the fixture carries the steps that several tests share. Coins
 * are compared with the stored progress after paying, so the price must have been saved.
 */
#include "platform/geometry.hpp"
#include "race/test_race.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

const json wide_jump{{"h_t", "jump"}, {"h_a", 0.25}, {"h_h", 10}};

struct failing : testing::Test, test_race {
  // Gives up after 30 seconds and then returns false, so callers assert the result.
  bool runs_dry() {
    return wait_until([&] { return race().fuel() < 0.001; }, 30s);
  }

  // Needs the offer to be on the screen. The limit of 0.98 leaves room for fuel used since the
  // button was pressed.
  void pay_to_continue() {
    const int coins = stats().coins;
    press("button_continue.png", 2500ms);
    EXPECT_EQ(stored().coins, coins - 20);
    EXPECT_FALSE(race().race_stopped);
    EXPECT_GT(race().fuel(), 0.98);
  }

  // As y grows downwards, a y below ground_y means that the car is above that line; 170 keeps it
  // from hanging high in the air.
  void expect_standing_on_the_road() {
    EXPECT_THAT(car_at().y, testing::AllOf(testing::Gt(170), testing::Lt(ground_y)));
    EXPECT_NEAR(race().chassis().rotation, 0, 10);
  }
};

TEST_F(failing, an_empty_tank_rolls_on_then_strands_the_car_whatever_the_gas_does) {
  start(track_with());
  hold(gas);
  ASSERT_TRUE(runs_dry());
  const double dry_at = car_at().x;
  ASSERT_TRUE(fails(4s));
  EXPECT_GT(car_at().x, dry_at + 100);
  lift(gas);

  const double stranded_at = car_at().x;
  pay_to_continue();
  EXPECT_NEAR(car_at().x, stranded_at, 5);
  hold(gas);
  // Read without a wait after the pedal goes down, so the speed must be there at once and not
  // build up.
  EXPECT_NEAR(race().motor_speed(), 580, 10) << "a flying start";
}

TEST_F(failing, a_dry_car_fails_soon_wherever_among_rocks_and_dips_it_ends_up) {
  // Over the twelve runs the fourth hill's h_a goes from 1.0 to 3.75, odd runs set h_h and y to
  // -25, and run / 3 + 1 gives each of the cars 1 to 4 three runs.
  for (int run = 0; run < 12; ++run) {
    SCOPED_TRACE(run);
    std::vector<json> hills(3);
    hills.push_back({{"h_a", 1.0 + run * 0.25}});
    json track = track_with(hills);
    for (json& hill : track) {
      const double x = hill["x"];
      if (x < 1700) continue;
      hill["h_h"] = hill["y"] = run % 2 * -25;
      hill["o"] = {{"n", "rock"}, {"i", 1}, {"x", x + 10}, {"y", 247}};
    }
    start(track, run / 3 + 1);
    hold(gas);
    ASSERT_TRUE(wait_until([&] { return race().fuel() < 0.001; }, 120s));
    EXPECT_TRUE(fails(10s));
    lift(gas);
  }
}

TEST_F(failing, a_dry_car_that_rolls_into_a_can_drives_on) {
  start(track_with());
  hold(gas);
  ASSERT_TRUE(runs_dry());
  const double can_x = car_at().x + 130;
  lift(gas);

  // The first drive found where the tank runs dry; the second meets a can 130 units further on.
  // Plain hills of 360 units fill the way from x 600, and the rest is counted in steps of 20 from
  // 1: a can_x of 2500 gives 5 hills and a g_s of 6.
  std::vector<json> hills(static_cast<std::size_t>((can_x - 600) / 360));
  hills.push_back({{"g_s", static_cast<int>(std::fmod(can_x - 600, 360) / 20) + 1}});
  start(track_with(hills));
  hold(gas);
  ASSERT_TRUE(runs_dry());
  EXPECT_TRUE(reaches(can_x + 1500));
  EXPECT_FALSE(race().race_stopped);
}

TEST_F(failing, a_continue_after_a_missed_jump_sets_the_car_down_beyond_the_gap) {
  // Worn so that the check below can tell whether decorations are set down together with the car.
  stats().cars[2].decorations.add(unicorn_decoration, 0, 0);
  start(track_with({wide_jump}), 2);
  hold(gas);
  ASSERT_TRUE(fails());
  lift(gas);
  EXPECT_EQ(times_played("hill_fall"), 1);

  pay_to_continue();
  // That is 600 + 1240 + 50 = 1890, so 1860 to 1920 passes.
  EXPECT_NEAR(car_at().x, 600 + 15.5 * 80 + 50, 30);
  expect_standing_on_the_road();
  EXPECT_LT(distance(find("decoration_9.png").centre(), race().chassis().local_to_content()), 30);
  hold(gas);
  EXPECT_TRUE(reaches(3000));
}

TEST_F(failing, a_continue_after_a_fall_anywhere_else_puts_the_car_back_on_the_track) {
  start(track_with({}, 1600));
  hold(gas);
  ASSERT_TRUE(fails());
  lift(gas);
  EXPECT_GT(car_at().y, game().edges().bottom);

  pay_to_continue();
  expect_standing_on_the_road();
}

TEST_F(failing, an_offer_that_runs_out_ends_the_race_and_takes_nothing) {
  start(track_with({wide_jump}), 2);
  const int coins = stats().coins;
  hold(gas);
  ASSERT_TRUE(fails());
  lift(gas);
  // Leaving the game and coming back must neither keep the offer from running out nor leave a play
  // button on the screen.
  system(system_event_type::suspend);
  system(system_event_type::resume);
  wait(10s);
  EXPECT_FALSE(shows("button_continue.png"));
  EXPECT_FALSE(shows("button_play.png"));
  EXPECT_EQ(stats().coins, coins);
  EXPECT_EQ(stats().islands[1].levels[2], level_state::locked);

  press("button_repeat.png", 3s);
  EXPECT_FALSE(race().race_stopped);
  EXPECT_NEAR(car_at().x, content_centre.x, 5);
}

}  // namespace
}  // namespace zumbelo
