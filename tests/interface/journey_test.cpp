/*
 * Plays one unbroken path by touch, from the menu over the map and the car's customization through
 * two races to the first level of the next island. Each step starts from the screen that the last
 * one left, so a changed animation time early on can upset all that follows.
 */
#include "interface/interface_game.hpp"

namespace zumbelo {
namespace {

/// Holds the gas, and pays to go on when the car fails.
void drive_to_the_finish(interface_game& test) {
  constexpr point gas{400, 150};
  // At 1.55 s a leg, 200 legs end the loop after some 310 s, even if the car never arrives.
  for (int leg = 0; leg < 200 && !test.shows("LEVEL COMPLETED"); ++leg) {
    test.touch(touch_phase::began, gas);
    test.wait(1500ms);
    test.touch(touch_phase::ended, gas);
    test.wait(50ms);
    if (test.shows("button_continue.png")) test.press("button_continue.png", 500ms);
  }
  test.wait(3500ms);
}

TEST(journey, leads_by_touch_from_the_menu_over_an_island_to_the_next) {
  interface_game test;
  test.stats().coins = 1000;
  test.press("button_play.png", 2s);
  test.press("DAILY BONUS");
  test.press("map_worlds/factory.png", 5s);
  test.press("car2_eye.png", 8s);
  ASSERT_EQ(test.scene(), "game_customization");
  test.press("button_map.png");
  test.press("map_worlds/1.png");
  drive_to_the_finish(test);

  // Opens the island's last level directly, which spares the test the ten races between.
  test.stats().islands[1].levels[12] = level_state::open;
  test.press("button_forward.png", 2s);
  EXPECT_TRUE(test.shows("2"));
  test.press("12");
  drive_to_the_finish(test);
  test.press("button_forward.png", 2s);
  test.press("CONGRATULATION!", 6s);

  EXPECT_TRUE(test.shows("map_cup_on.png"));
  test.press("NEW ISLAND UNLOCKED");
  EXPECT_EQ(test.scene(), "game_racing");
  EXPECT_EQ(test.game().level_label(), "2_1");
}

}  // namespace
}  // namespace zumbelo
