/*
 * Drives cars over one kind of obstacle at a time and checks the effect on height, drag, sounds,
 * coins and the outcome of the race. A test describes the hills, start() sets the car down, and
 * drive_to() holds the gas up to a given x while it samples extremes. The first described hill
 * begins at x = 600 and is 360 / h_a wide, and the distances in the tests follow from that.
 */
#include "race/test_race.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// Meant for the second described hill, which spans 960 to 1320 when the first has its default
// width.
const json balloons_at_1100{{"b", {{"x", 1100}, {"y", 240}}}};
const json bubbles{{"m", {{"x", 0}, {"y", 0}}}};

struct on_the_track : testing::Test, test_race {
  /// Drives on to that x, and answers the extremes on the way.
  struct extremes {
    double lowest_y = 0;
    double most_drag = 0;
  };
  // The condition samples at each check besides testing the position. The largest y is the lowest
  // point, as y grows downwards. EXPECT fits here because the function returns a value and must
  // still lift the pedal.
  extremes drive_to(double x) {
    extremes seen;
    hold(gas);
    EXPECT_TRUE(wait_until(
        [&] {
          seen.lowest_y = std::max(seen.lowest_y, car_at().y);
          seen.most_drag = std::max(seen.most_drag, drag_now());
          return car_at().x >= x;
        },
        30s));
    lift(gas);
    return seen;
  }
  double drag_now() { return race().rig().chassis.linear_damping(); }
};

TEST_F(on_the_track, a_bridge_sags_and_carries_every_car) {
  for (int id = 1; id <= car_count; ++id) {
    SCOPED_TRACE(id);
    start(track_with({{{"h_t", "bridge"}, {"h_a", 0.6}}}), id, 1, 3);
    const double road_y = car_at().y;
    // The bridge is 360 / 0.6 = 600 wide and ends at 1200, so at 1400 the car has crossed it.
    EXPECT_NEAR(drive_to(1400).lowest_y - road_y, 51, 12);
    EXPECT_FALSE(race().race_stopped);
  }
}

TEST_F(on_the_track, a_gap_that_swallows_a_slow_car_is_cleared_with_a_jump) {
  const json track = track_with({{{"h_t", "jump"}, {"h_a", 0.5}, {"h_h", 10}}});
  start(track, 4);
  hold(gas);
  EXPECT_TRUE(fails(6s));
  lift(gas);

  start(track, 4);
  hold(gas);
  // The hill with the gap spans 600 to 1320, so the jump comes 270 into it.
  ASSERT_TRUE(reaches(870));
  jump();
  EXPECT_TRUE(reaches(1500, 5s));
}

TEST_F(on_the_track, water_drags_at_every_car_until_it_is_through) {
  for (int id = 1; id <= car_count; ++id) {
    SCOPED_TRACE(id);
    start(track_with({{{"h_t", "water"}, {"h_a", 0.8}, {"h_h", -30}}}), id);
    // The count runs on from car to car, so each needs a baseline of its own.
    const int splashes = times_played("water_drive");
    EXPECT_GT(drive_to(1300).most_drag, 2);
    EXPECT_GT(times_played("water_drive"), splashes);
    EXPECT_EQ(drag_now(), 0);
  }
}

TEST_F(on_the_track, bubbles_drag_and_pop_and_leave_no_drag_behind) {
  start(track_with({{}, bubbles}));
  EXPECT_GT(drive_to(1900).most_drag, 1);
  EXPECT_GT(times_played("sfx/bubble_0"), 0);
  EXPECT_EQ(race().rig().fog, 0);
  EXPECT_EQ(drag_now(), 0);
}

TEST_F(on_the_track, a_balloon_squeezed_against_a_slope_pops_and_kicks_the_car_on) {
  for (int id = 1; id <= car_count; ++id) {
    SCOPED_TRACE(id);
    start(track_with({{{"g_s", 17}}, balloons_at_1100, {{"h_h", 30}}, {{"h_h", 30}}}), id);
    drive_to(2200);
  }
  // One pop among all the cars is enough, but drive_to() has checked that each of them got to
  // 2200.
  EXPECT_GT(times_played("balloon_pop"), 0);
}

TEST_F(on_the_track, a_car_that_flies_through_bubbles_has_not_landed) {
  start(track_with({{{"m", {{"x", 0}, {"y", 0}}}, {"h_t", "jump"}, {"h_a", 0.5}, {"h_h", 30}}}));
  hold(gas);
  ASSERT_TRUE(reaches(820));
  jump();
  ASSERT_TRUE(wait_until([&] { return race().rig().is_on_floor == false; }, 1s));
  const auto has_landed = [&] { return race().rig().is_on_floor == true; };
  // The result is ignored because the wait may end either way; the checks below tell the two
  // apart. At 1100 the car is still over the same hill, which ends at 1320.
  wait_until([&] { return has_landed() || car_at().x > 1100; }, 3s);
  EXPECT_GT(times_played("sfx/bubble_0"), 0);
  EXPECT_FALSE(has_landed());
}

TEST_F(on_the_track, coins_count_once_each_and_not_at_the_start_or_by_the_finish) {
  const json three_coins{{"c_s", 4}, {"c_a", 3}};
  const json can{{"g_s", 17}};
  json track = track_with({three_coins, {}, can, {}, {}, {}, can, {}, {}, can});
  // Three more coins go on the hill before the described ones and three on the hill at x = 4920.
  // Of the nine, only those on the first described hill may count.
  track[2].update(three_coins);
  track[15].update({{"c_s", 12}, {"c_a", 3}});
  start(track);
  hold(gas);
  ASSERT_TRUE(finishes());
  EXPECT_EQ(race().picked_coins, 3);
  EXPECT_EQ(stored().coins, stats_data().coins + 3);
}

TEST_F(on_the_track, what_is_alive_does_not_grow_along_a_level_or_from_race_to_race) {
  const json tree{{"n", "tree_pine"}, {"i", 1}, {"y", 250}};
  json track = track_with();
  for (std::size_t i = 3; i < track.size(); ++i) {
    json& hill = track[i];
    const double x = hill["x"];
    if (i % 3 == 0) hill.update({{"g_s", 1}, {"m", {{"x", 0}, {"y", 0}}}});
    if (i % 3 == 1) hill.update({{"c_s", 2}, {"c_a", 4}});
    if (i % 3 == 2) hill.update({{"h_t", "bridge"}});
    (hill["b_t"] = tree)["x"] = x + 20;
    hill["f_e_1"] = {{"n", "lolipop"}, {"i", 1}, {"x", x + 30}, {"y", 300}};
  }

  std::vector<live_counts> afterwards;
  for (int run = 0; run < 3; ++run) {
    start(track, 1, 1, 3);
    drive_to(2000);
    const live_counts early = counts();
    // The hills repeat every three, or 1080, so three cycles further on the surroundings are alike
    // and the counts comparable.
    drive_to(2000 + 3 * 1080);
    const live_counts late = counts();
    EXPECT_LE(late.objects, early.objects + 25);
    EXPECT_LE(late.bodies, early.bodies + 10);
    EXPECT_LE(late.timers + late.tweens, early.timers + early.tweens + 15);
    enter(scene_names::menu);
    afterwards.push_back(counts());
  }
  // The first run is the yardstick, so that things loaded once and kept are not taken for growth.
  EXPECT_EQ(afterwards[2].objects, afterwards[0].objects);
  EXPECT_EQ(afterwards[2].listeners, afterwards[0].listeners);
  EXPECT_EQ(afterwards[2].bodies, 0);
}

}  // namespace
}  // namespace zumbelo
