/*
 * Checks the world map: which island a press leads to, how drags scroll, what the back key closes
 * and what opens after a race. The tests write the progress into the statistics first and then
 * enter the map. Positions are compared in the game's own units, and races are told apart by their
 * label, island before level.
 */
#include "interface/interface_game.hpp"
#include "platform/device/alerts.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

std::string island_picture(int id) {
  return fmt::format("map_worlds/{}.png", id);
}

// Marks the factory and the first islands as visited but leaves their levels as they are.
void open_islands(stats_data& stats, int count) {
  stats.islands[factory_node].unlocked = island_state::visited;
  for (int id = 1; id <= count; ++id) stats.islands[id].unlocked = island_state::visited;
}

// The width at rest is read first, so this has to be called straight after a press with no wait,
// before the bounce has begun. Growth of 5% within 3 s counts as a bounce.
bool bounces(interface_game& test, const std::string& picture) {
  const double at_rest = test.find(picture).box.width();
  return test.wait_until([&] { return test.find(picture).box.width() > at_rest * 1.05; }, 3s);
}

TEST(world_map, a_locked_island_points_to_where_play_goes_on) {
  interface_game test;
  test.enter_map();
  test.press(island_picture(3), 0ms);
  EXPECT_TRUE(bounces(test, "factory.png"));

  // Entering again shows the map with the new progress: play now goes on at island 3, no longer at
  // the factory.
  open_islands(test.stats(), 3);
  test.enter_map();
  // Scrolls to bring island 9 within reach of the press.
  test.drag({400, 190}, {0, 190});
  test.wait(2s);
  test.press(island_picture(9), 0ms);
  EXPECT_TRUE(bounces(test, island_picture(3)));
  // The map's left shore lies 20 in from the screen's edge; the island comes to rest a quarter of
  // its own width left of the middle of that, whatever its rings and props take up.
  EXPECT_NEAR(test.find(island_picture(3)).centre().x, content_centre.x + 20 - 120 / 4.0, 0.5);
  EXPECT_EQ(test.scene(), "game_map");
}

TEST(world_map, an_island_starts_its_only_level_but_a_drag_from_it_scrolls) {
  interface_game test;
  open_islands(test.stats(), 1);
  test.stats().islands[2].unlocked = island_state::fresh;
  test.enter_map();

  const point island = test.find(island_picture(2)).centre();
  // The drag starts on the island itself and moves 40 to the left. It has to scroll the map by
  // more than 10 and must not count as a press.
  test.drag(island, island - point{40, 0});
  test.wait(2s);
  EXPECT_LT(test.find(island_picture(2)).centre().x, island.x - 10);
  EXPECT_EQ(test.scene(), "game_map");

  // With just its first level to play, the island skips the level select; starting it also turns
  // fresh into visited.
  test.press(island_picture(2));
  EXPECT_EQ(test.scene(), "game_racing");
  EXPECT_EQ(test.game().level_label(), "2_1");
  EXPECT_EQ(test.stats().islands[2].unlocked, island_state::visited);
}

TEST(world_map, the_level_select_starts_open_levels_only_and_back_peels_one_layer) {
  interface_game test;
  open_islands(test.stats(), 1);
  // Two levels done and one open leave 9 of the 12 locked, which gives the 2 ticks and 9 lockers
  // counted below.
  test.stats().islands[1].levels = {level_state::done, level_state::done, level_state::open};
  test.enter_map();
  test.press(island_picture(1));
  test.press_back();
  test.wait(1s);
  EXPECT_FALSE(test.shows("LEVELS"));
  test.press_back();
  EXPECT_EQ(test.scene(), "menu");

  // Lets the change to the menu finish before the next one is asked for.
  test.wait_for_scene();
  test.enter_map();
  test.press(island_picture(1));
  EXPECT_EQ(test.find_all("ui/tick.png").size(), 2);
  EXPECT_EQ(test.find_all("locker.png").size(), 9);
  // A locked level must not react; if it closed the select or started a race, the press on 3 would
  // have nothing to hit.
  test.press("locker.png");
  test.press("3");
  EXPECT_EQ(test.scene(), "game_racing");
  EXPECT_EQ(test.game().level_label(), "1_3");
}

TEST(world_map, back_answers_the_rate_question_and_leaves_the_map_and_its_bonus_alone) {
  interface_game test;
  test.game().switched.rateDialog = test.game().utils.showRateDialog = true;
  test.platform().clock().set(test.platform().clock().now() + 3600);
  // Enters without enter_map, which would collect the bonus; here its popup has to be open beneath
  // the question.
  test.enter(scene_names::game_map);
  test.wait(2500ms);
  ASSERT_NE(test.platform().alerts().current(), nullptr);
  ASSERT_EQ(test.popup_count(), 1);

  // The first press answers the alert alone, the second closes the bonus, and neither leaves the
  // map.
  test.press_back();
  test.wait(1s);
  EXPECT_EQ(test.platform().alerts().current(), nullptr);
  EXPECT_EQ(test.popup_count(), 1);
  test.press_back();
  test.wait(1s);
  EXPECT_EQ(test.popup_count(), 0);
  EXPECT_EQ(test.scene(), "game_map");
}

TEST(world_map, both_ends_can_be_reached_on_every_screen) {
  for (const auto& [size, inset] : {std::pair{"1136x640", 0}, {"1024x768", 0}, {"1600x640", 44}}) {
    SCOPED_TRACE(size);
    interface_game test({"--size", size, "--safe-inset", std::to_string(inset)});
    test.enter_map();
    const double margin = test.game().utils.get_safe_offset();
    const bounds& edges = test.game().edges();

    // Each drag covers 420, and the three together ask for more than enough travel, which must
    // stop with the outermost island at the edge, moved in by the safe margin.
    for (int i = 0; i < 3; ++i) test.drag({450, 180}, {30, 180});
    EXPECT_NEAR(test.find(island_picture(10)).box.right, edges.right - margin, 5);
    for (int i = 0; i < 3; ++i) test.drag({30, 180}, {450, 180});
    EXPECT_NEAR(test.find("factory.png").box.left, edges.left + margin, 5);
  }
}

TEST(world_map, leads_on_after_a_race) {
  // next_race is what the popup starts. After 2_5 the select of the same island opens, after 2_12
  // that of island 3. The tenth island is the last, so even new_island brings its own select
  // again, while after 4_12 the unlock popup leads to 5_1.
  const struct {
    forced_popup pending;
    int island, level;
    const char* title;
    const char* next_race;
  } cases[] = {
      {forced_popup::next_level, 2, 5, "LEVELS", "2_1"},
      {forced_popup::next_level, 2, 12, "LEVELS", "3_1"},
      {forced_popup::new_island, 10, 12, "LEVELS", "10_1"},
      {forced_popup::new_island, 4, 12, "NEW ISLAND UNLOCKED", "5_1"},
  };
  interface_game test;
  open_islands(test.stats(), island_count);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.next_race);
    test.game().force_next_level_popup = c.pending;
    test.game().island_id = c.island;
    test.game().level_id = c.level;
    test.enter_map();
    ASSERT_TRUE(test.shows(c.title));
    // The map has to use the request up, or the popup would come back at each later visit.
    EXPECT_EQ(test.game().force_next_level_popup, forced_popup::none);
    test.press(test.shows("LEVELS") ? "1" : "button_tick.png");
    EXPECT_EQ(test.scene(), "game_racing");
    EXPECT_EQ(test.game().level_label(), c.next_race);
  }
}

}  // namespace
}  // namespace zumbelo
