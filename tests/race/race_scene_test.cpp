/*
 * Plays the whole game through touches, the back key and system events, and checks how a race
 * pauses, ends, restarts and loads its level. Typically a test builds a track with track_with(),
 * lets start() bring the car to rest on it, holds the gas and then looks at race(), scene() or
 * what stored() reads back from disk. Two tests build a game of their own instead, one to pass an
 * option and one to race without a track made here. A pedal stays held until it is lifted, so the
 * order of hold() and lift() is part of each scenario.
 */
#include "platform/particles/particle_batch.hpp"
#include "race/test_race.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

struct a_race : testing::Test, test_race {
  // The centres come in tree order, so two results differ as soon as one node moves, appears or
  // goes.
  std::vector<point> moving_things() {
    std::vector<point> places;
    for (const screen_node& node : tree()) {
      if (node.image.starts_with("images/worlds") || node.image.starts_with("images/cars") ||
          node.image.ends_with("coin_sprite.png")) {
        places.push_back(node.centre());
      }
    }
    return places;
  }

  // Returns as soon as the coin is counted, and leaves the gas held. A failed ASSERT leaves only
  // this helper; the calling test runs on.
  void pick_a_coin() {
    start(track_with({{{"c_s", 4}, {"c_a", 1}}}));
    hold(gas);
    ASSERT_TRUE(wait_until([&] { return race().picked_coins == 1; }));
  }
};

TEST_F(a_race, stands_still_in_a_pause_however_it_came_and_goes_on_without_a_stuck_pedal) {
  const std::pair<const char*, std::function<void()>> ways[]{
      {"button", [&] { press("button_pause.png"); }},
      {"back key", [&] { press_back(); }},
      {"suspend", [&] {
         // Resuming must not undo the pause: the play button is still expected a second later.
         system(system_event_type::suspend);
         system(system_event_type::resume);
       }}};
  const json lolipop{{"n", "lolipop"}, {"i", 1}, {"x", 900}, {"y", 300}};

  for (const auto& [name, pause] : ways) {
    SCOPED_TRACE(name);
    start(track_with({{{"c_s", 2}, {"c_a", 8}, {"f_e_1", lolipop}, {"m", {{"x", 0}, {"y", 0}}}}}));
    hold(gas);
    ASSERT_TRUE(reaches(650));
    pause();
    wait(1s);
    ASSERT_TRUE(shows("button_play.png"));
    // The comparison is exact on purpose: a paused race may not creep even by a rounding error.
    const std::pair before{moving_things(), race().fuel()};
    wait(3s);
    EXPECT_TRUE(std::pair(moving_things(), race().fuel()) == before);

    // The finger goes up while the race stands still, and the release must count all the same:
    // after play the car may coast on, but its motor speed has to be 0.
    lift(gas);
    const double paused_at = car_at().x;
    press("button_play.png", 3s);
    EXPECT_GT(car_at().x, paused_at);
    EXPECT_EQ(race().motor_speed(), 0);
  }
}

TEST_F(a_race, banks_a_coin_in_flight_once_when_it_is_left) {
  const int coins = stats().coins;
  pick_a_coin();
  lift(gas);
  press_back();
  wait(2s);
  EXPECT_EQ(stored().coins, coins) << "the coin hangs in the air";
  press("button_map.png", 3s);
  EXPECT_EQ(scene(), scene_names::game_map);
  EXPECT_EQ(stored().coins, coins + 1);

  // The second coin is left by a plain scene change, without a pause. The wait gives a second
  // banking of the same coin time to show.
  pick_a_coin();
  enter(scene_names::game_map);
  wait(2s);
  EXPECT_EQ(stored().coins, coins + 2);
}

TEST_F(a_race, starts_the_same_level_afresh_from_the_pause) {
  start(track_with({{{"c_s", 4}, {"c_a", 1}}}), 3, 4, 7);
  hold(gas);
  ASSERT_TRUE(reaches(1000));
  lift(gas);
  press_back();
  wait(1s);
  // No wait after the press, because game_restart is a passing scene that could be missed. Back is
  // then pressed during it, and the race must start nevertheless.
  press("button_repeat.png", 0s);
  ASSERT_TRUE(wait_until([&] { return scene() == scene_names::game_restart; }));
  press_back();
  wait(3s);

  ASSERT_EQ(scene(), scene_names::game_racing);
  // The defaults of start() are island 1 and level 1, so a restart that fell back to them would
  // show here.
  EXPECT_EQ(std::tuple(race().island, race().level, race().picked_coins), std::tuple(4, 7, 0));
  EXPECT_EQ(race().fuel(), 1);
  hold(gas);
  EXPECT_TRUE(reaches(1000));
}

TEST_F(a_race, gives_way_to_the_map_and_says_why_when_its_file_is_unusable) {
  const auto with = [](const json& change) { return track_with({change}).dump(); };
  const auto item = [](const char* kind, int variant) {
    return json{{"n", kind}, {"i", variant}, {"x", 700}, {"y", 240}};
  };
  json flat = track_with();
  // Set only now, because track_with() divides 360 by h_a to place the next hill.
  flat[3]["h_a"] = 0;
  // The missing file has to come first: the levels directory starts empty, and write_level()
  // leaves its file for later cases. Three plain hills go in front, so the changed one is index 3
  // here and hill 4 in the messages.
  const std::pair<std::optional<std::string>, const char*> cases[]{
      {std::nullopt, "missing"},
      {"[{\"h_t\": ", "no list of hills"},
      {"[]", "no list of hills"},
      {"[7]", "hill 1"},
      {flat.dump(), "hill 4: \"h_a\""},
      {with({{"h_t", "lava"}}), "hill 4: \"h_t\""},
      {with({{"h_h", "high"}}), "hill 4: \"h_h\""},
      {with({{"c_s", "two"}}), "hill 4: \"c_s\""},
      {with({{"b_t", item("tree_oak", 1)}}), "hill 4: \"n\""},
      {with({{"f_e_1", item("grass", 2)}}), "hill 4: \"i\""},
      {with({{"o", item("tree_pine", 1)}}), "hill 4: \"o\""}};

  for (const auto& [content, complaint] : cases) {
    if (content) write_level(*content);
    testing::internal::CaptureStderr();
    enter(scene_names::game_racing);
    wait(2s);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(complaint));
    EXPECT_EQ(scene(), scene_names::game_map) << complaint;
  }
}

TEST(a_debug_race, names_each_key_of_a_scenery_record_that_it_does_not_read) {
  // The a_race fixture builds its game without options, so this test makes its own.
  test_race game({"--debug"});
  const json tree{{"n", "tree_pine"}, {"i", 1},    {"x", 700}, {"y", 240},       {"r", 5},
                  {"xS", -0.47},      {"yS", 0.5}, {"aY", 1},  {"glow", "soft"}, {"z", 2}};
  testing::internal::CaptureStderr();
  game.start(track_with({{{"b_t", tree}, {"f_e_1", tree}}}));
  const std::string log = testing::internal::GetCapturedStderr();

  EXPECT_EQ(game.scene(), scene_names::game_racing);
  const auto times = [&](const std::string& line) {
    std::size_t count = 0;
    for (auto at = log.find(line); at != log.npos; at = log.find(line, at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(times("No param for glow"), 2);
  EXPECT_EQ(times("No param for z"), 2);
  // Two records with two unread keys each give four lines; a fifth would mean that a key in use is
  // reported too.
  EXPECT_EQ(times("No param for"), 4) << log;
}

TEST_F(a_race, survives_hills_of_any_shape_that_a_file_may_hold) {
  for (const char* type : {"normal", "bridge", "jump", "water"}) {
    for (const auto& [amplitude, height] :
         {std::pair{10.0, 1000}, {10.0, -1000}, {0.05, 0}, {1.0, -40}, {1.0, -160}}) {
      // The empty second hill guarantees that track[4] exists. At amplitude 0.05 the first is 360
      // / 0.05 = 7200 wide and ends at 7800, past end_x, where track_with() would otherwise stop.
      json track = track_with({{{"h_t", type}, {"h_a", amplitude}, {"h_h", height}}, {}});
      // One that starts where its first segment ends, which leaves that segment no width.
      track[4]["x"] = track[4]["x"].get<double>() + 20;
      start(track);
      hold(gas);
      wait(3s);
      lift(gas);
      EXPECT_EQ(scene(), scene_names::game_racing);
    }
  }
}

// The flakes stay in the world, which the car drives through; ahead of it, there must be more.
TEST(snow, falls_thick_over_the_whole_screen_while_the_car_drives_through_it) {
  test_game game;
  game.game().island_id = 9;
  game.game().level_id = 1;
  game.enter(scene_names::game_racing);
  game.touch(touch_phase::began, {400, 200});
  const bounds screen = game.game().edges();
  std::vector<int> counts;
  for (int second = 0; second < 14; ++second) {
    game.wait(1s);
    std::array<int, 2> halves{};
    const std::function<void(group&)> walk = [&](group& within) {
      for (const auto& child : within.children()) {
        if (const auto* batch = dynamic_cast<particle_batch*>(child.get())) {
          if (batch->type().images.front().find("snowflake") == std::string::npos) continue;
          for (const particle& flake : batch->particles()) {
            const point at = batch->local_to_content(flake.position);
            // Nearly transparent flakes do not count. The comparison serves as the index: 0 for
            // the left half, 1 for the right.
            if (screen.contains(at) && flake.tint.a > 0.1) ++halves[at.x > screen.centre().x];
          }
        }
        if (child->as_group()) walk(*child->as_group());
      }
    };
    walk(game.platform().stage());
    // The first eight samples are left out while the snow builds up, and six remain. Keeping the
    // smaller half stops thick snow on one side from hiding a bare other side.
    if (second >= 8) counts.push_back(std::min(halves[0], halves[1]));
  }
  game.touch(touch_phase::ended, {400, 200});
  for (const int count : counts) EXPECT_GE(count, 8) << "flakes in the thinner half of the screen";
}

}  // namespace
}  // namespace zumbelo
