/*
 * Drives the scene where a car is picked by touch, from the first tap to the change to the
 * customization scene. The fixture enters that scene before each test, so the bodies just send
 * touches and read the scene name, the stats and the pictures. The waits decide the outcome, since
 * a second touch means something else early in a roll-out than late.
 */
#include "garage/garage_visit.hpp"
#include "interface/shop_close.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

struct factory : testing::Test {
  factory() { game.enter(scene_names::game_factory); }

  void touch_car(int id, milliseconds then_wait) {
    game.press(fmt::format("car{}_normal.png", id), then_wait);
  }

  test_game game;
};

TEST_F(factory, the_first_car_touched_rolls_out_and_cannot_be_called_back) {
  // After 500 ms the roll-out can no longer be stopped, whereas 100 ms in the next test still
  // allows another choice.
  touch_car(2, 500ms);
  game.press_back();
  touch_car(4, 2500ms);

  EXPECT_EQ(game.scene(), scene_names::game_customization);
  EXPECT_EQ(game.stats().selected_car, 2);
}

TEST_F(factory, another_car_calls_off_the_roll_out_and_needs_a_second_touch) {
  touch_car(2, 100ms);
  touch_car(4, 3s);
  EXPECT_EQ(game.scene(), scene_names::game_factory);
  EXPECT_EQ(game.stats().selected_car, 4);
  EXPECT_NEAR(game.find("factory/glow.png").centre().x, 83, 1);

  touch_car(4, 3s);
  EXPECT_EQ(game.scene(), scene_names::game_customization);
}

TEST_F(factory, a_locked_car_is_chosen_only_once_it_is_paid_for) {
  touch_car(1, 1s);
  game.press("button_tick.png");
  game.press_back();
  game.wait(1s);
  EXPECT_EQ(game.stats().selected_car, std::nullopt);

  // The purchase takes 1000 of the 1005 coins, which leaves 5.
  game.stats().coins = 1005;
  touch_car(1, 1s);
  game.press("button_tick.png", 3s);
  EXPECT_EQ(game.stats().coins, 5);
  EXPECT_EQ(game.stats().selected_car, 1);
  EXPECT_EQ(game.scene(), scene_names::game_customization);
}

TEST_F(factory, padlocks_follow_the_prices_when_the_shop_closes) {
  game.stats().prices.cars[3] = 0;
  game.platform().events().dispatch(shop_close{});

  ASSERT_EQ(game.find_all("locker.png").size(), 1);
  EXPECT_LT(game.find("locker.png").centre().x, content_centre.x);
}

TEST_F(factory, the_wall_map_and_the_back_key_lead_to_the_map) {
  game.press("map_shortcut.png");
  EXPECT_EQ(game.scene(), scene_names::game_map);

  game.enter(scene_names::game_factory);
  game.press_back();
  EXPECT_EQ(game.scene(), scene_names::game_map);
}

}  // namespace
}  // namespace zumbelo
