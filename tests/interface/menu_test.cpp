/*
 * Drives the main menu by touch and reads the outcome from the scene, the recorded events, the
 * alerts and the exit code. The tests start from a fresh game, except that the one on the switches
 * runs two games in turn over one installation, which carries the settings from the first to the
 * second.
 */
#include "interface/interface_game.hpp"
#include "platform/device/alerts.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;

TEST(menu, the_button_the_car_and_the_logo_each_start_the_game_once) {
  interface_game test;
  for (const char* picture : {"button_play.png", "car.png", "title.png"}) {
    // Drops what earlier rounds have recorded, as the list below must hold this round's events
    // alone.
    test.analytics();
    test.press(picture, 100ms);
    // Both presses fall while the menu is already leaving; neither may add an event to the one
    // that the first press logged.
    test.press("button_settings.png", 0ms);
    test.press(picture);
    EXPECT_EQ(test.scene(), "game_map") << picture;
    EXPECT_THAT(test.analytics(), ElementsAre("button_touched menu button_start"));
    test.enter(scene_names::menu);
  }
}

TEST(menu, back_closes_the_settings_and_then_asks_before_leaving) {
  interface_game test;
  EXPECT_FALSE(test.shows("coin_counter_end1.png"));
  test.press("button_settings.png");
  EXPECT_TRUE(test.shows("coin_counter_end1.png"));
  test.press_back();
  test.wait(600ms);
  EXPECT_FALSE(test.shows("SETTINGS") || test.shows("coin_counter_end1.png"));

  // Answer 2 comes first because it keeps the game running; answer 1 sets the exit code.
  for (const int answer : {2, 1}) {
    test.press_back();
    ASSERT_TRUE(test.platform().alerts().answer(answer));
    EXPECT_EQ(test.platform().exit_code().has_value(), answer == 1);
  }
}

TEST(menu, the_switches_act_at_once_and_the_music_stays_off_after_a_restart) {
  installation home;
  {
    interface_game test(home);
    test.press("button_settings.png");
    const auto switches = test.find_all("button_on_off_2.png");
    ASSERT_EQ(switches.size(), 2);
    // Both switches were located before the first tap, since a tapped switch changes its picture
    // and a new search would no longer find it.
    for (const auto& control : switches) test.tap(control.centre());
    EXPECT_TRUE(test.game().sounds.channels.bgMusic.is_paused());
    EXPECT_FALSE(test.game().session.notifications);

    test.press("button_on_off_1.png");
    EXPECT_EQ(test.events("notification").size(), 10);
  }
  interface_game test(home, {"--set", "push_notifications=false"});
  test.press("button_settings.png");
  // With push notifications configured off one switch is left, and its picture is the one that the
  // music's switch took when it was tapped in the first run.
  EXPECT_EQ(test.find_all("button_on_off_1.png").size(), 1);
  EXPECT_FALSE(test.shows("button_on_off_2.png"));
}

TEST(menu, the_privacy_button_asks_and_then_opens_the_policy) {
  interface_game test;
  test.press("button_policy.png");
  ASSERT_TRUE(test.platform().alerts().answer(2));
  const auto opened = test.events("open_url");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_THAT(opened[0].at("url"), testing::EndsWith("/privacy-policy.shtml"));
}

TEST(menu, the_distributor_edition_has_no_links_and_no_shop_and_speaks_the_devices_language) {
  interface_game test({"--store", "morrigalto", "--locale", "de_DE"});
  EXPECT_TRUE(test.shows("1.29.m"));
  EXPECT_FALSE(test.shows("button_policy.png"));
  test.press("button_play.png", 2s);
  EXPECT_TRUE(test.shows(language_ger.daily_bonus));
  EXPECT_FALSE(test.shows("button_shop.png"));
  EXPECT_THAT(test.events("http"), testing::IsEmpty());
}

}  // namespace
}  // namespace zumbelo
