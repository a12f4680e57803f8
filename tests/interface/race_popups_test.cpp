/*
 * Checks the popups, fireworks and gauges of a race without driving one: a test enters the empty
 * track, opens a popup straight from the interface, then presses, waits or reports the end of a
 * video. Results come from the saved statistics, the recorded sounds and analytics, and the
 * fixture's counts of pauses and continues. The waits are part of the checks, so a change to an
 * animation or a countdown has to be matched here.
 */
#include "interface/firework_show.hpp"
#include "interface/interface_game.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(level_completed, saves_the_progress_at_once_and_never_lowers_it) {
  // Each row sets the following level to `before`, finishes the level in front of it and expects
  // `after`. A level that is already done stays done instead of falling back to open; 3_12 rolls
  // over to 4_1; and 10_12 has no successor, so the level named in the last row stays locked.
  const struct {
    int island, level, next_island, next_level;
    level_state before, after;
  } cases[] = {
      {2, 5, 2, 6, level_state::locked, level_state::open},
      {2, 7, 2, 8, level_state::done, level_state::done},
      {3, 12, 4, 1, level_state::locked, level_state::open},
      {10, 12, factory_node, 2, level_state::locked, level_state::locked},
  };
  interface_game test;
  for (const auto& c : cases) {
    test.stats().islands[c.next_island].levels[c.next_level] = c.before;
    test.enter_track(c.island, c.level);
    test.ui().new_level_completed_popup();

    const auto saved = test.saved_stats().islands;
    EXPECT_EQ(saved[c.island].levels[c.level], level_state::done);
    EXPECT_EQ(saved[c.next_island].levels[c.next_level], c.after);
    EXPECT_EQ(saved[c.next_island].unlocked, island_state::fresh);
  }
}

TEST(level_completed, doubles_the_coins_once_and_shows_its_buttons_late) {
  interface_game test;
  test.enter_track(2, 5);
  test.ui().new_level_completed_popup(7);
  EXPECT_THAT(test.analytics(),
              ElementsAre("game_progress finished 2_5", "levels_reached island_2 5"));
  // The unrewarded video changes nothing, the first rewarded one adds the 7 coins and the next
  // finds the offer spent: 20 + 7 = 27. The popup does not add the picked coins itself, it only
  // shows them doubled as 14.
  for (const bool rewarded : {false, true, true}) test.end_video(rewarded);
  test.wait(2900ms);
  EXPECT_EQ(test.saved_stats().coins, 27);
  EXPECT_TRUE(test.shows("14"));
  EXPECT_EQ(test.count_sounds("fire_start"), 10);
  EXPECT_FALSE(test.shows("button_forward.png"));

  // The button is absent after 2.9 s and must be there half a second later.
  test.wait(500ms);
  test.press("button_forward.png");
  EXPECT_EQ(test.scene(), "game_map");
  EXPECT_TRUE(test.shows("LEVELS"));
}

TEST(level_completed, only_the_first_twelfth_level_wins_the_cup) {
  interface_game test;
  test.enter_track(3, 12);
  test.ui().new_level_completed_popup();
  test.wait(1s);
  // On a first win the back key leads on to the cup, not past it to the map.
  test.press_back();
  test.wait(5s);
  ASSERT_TRUE(test.shows("CONGRATULATION!"));
  EXPECT_GT(test.count_sounds("fire_bum"), 10);

  test.tap(content_centre);
  test.wait(1s);
  test.press_back();
  test.wait(2s);
  // The track still stands after 3 s of waiting since the tap and is gone 500 ms later; the two
  // checks together pin down when the scene changes.
  EXPECT_EQ(test.scene(), "track");
  test.wait(500ms);
  EXPECT_EQ(test.scene(), "game_map");
  test.wait(2500ms);
  EXPECT_TRUE(test.shows("NEW ISLAND UNLOCKED"));

  // Level 3_12 is done by now, so the same popup leads straight to the map.
  test.enter_track(3, 12);
  test.ui().new_level_completed_popup();
  test.wait(3500ms);
  test.press("button_forward.png");
  EXPECT_EQ(test.scene(), "game_map");
}

TEST(fireworks, fly_fifteen_at_most_and_each_explosion_frees_a_place) {
  interface_game test;
  test.enter_track();
  firework_show& show = test.ui().fireworks();
  // Each rocket is heard as it starts; the waits let the sounds end, lest the mixer run out of
  // channels.
  const auto launch_twenty = [&] {
    // Asks for five rockets more than may fly. count_sounds forgets what it has reported, so each
    // call of the lambda counts its own launches alone.
    for (int i = 0; i < 20; ++i) show.fire_rocket({240, 320}, show);
    return test.count_sounds("fire_start");
  };
  EXPECT_EQ(launch_twenty(), 15);
  test.wait(1500ms);
  EXPECT_EQ(test.count_sounds("fire_bum"), 15);
  test.wait(5s);
  EXPECT_EQ(launch_twenty(), 15);

  // The end of the race takes the rockets in flight away, and with them their count.
  test.wait(500ms);
  // Without a reset of the count here, the rockets taken away would still hold their places and
  // the next launch would fall short of 15.
  show.clear();
  test.wait(5s);
  EXPECT_EQ(launch_twenty(), 15);
}

TEST(continue_popup, takes_its_price_once_or_holds_the_clock_for_the_shop) {
  interface_game test;
  // One coin short of the price of 20, so the first press leads to the shop. The 10 s spent there
  // are twice the length of the countdown, which must therefore stand still. The video pays 10,
  // and 19 + 10 - 20 leaves 9.
  test.stats().coins = 19;
  test.enter_track();
  test.ui().new_continue_popup(3);
  test.wait(1s);
  test.press("button_continue.png", 10s);
  ASSERT_TRUE(test.shows("store_sign.png"));
  test.end_video();
  test.press("button_close.png");

  test.press("button_continue.png", 100ms);
  // A second press 100 ms after the first must not pay again, nor may the late video below add
  // coins or another continue.
  test.press("button_continue.png", 300ms);
  test.end_video();
  test.wait(6s);
  EXPECT_EQ(test.saved_stats().coins, 9);
  EXPECT_EQ(test.continues, 1);
  EXPECT_TRUE(test.ui().is_idle());
}

TEST(continue_popup, a_press_that_the_clock_overtakes_costs_nothing) {
  interface_game test;
  test.enter_track(4, 2);
  test.ui().new_continue_popup(3);
  // The countdown lasts 5 s, so the press comes with about 0.2 s left and time runs out before it
  // takes effect. Neither the press nor the video after it may then charge or continue.
  test.wait(4800ms);
  EXPECT_FALSE(test.shows("GAME OVER"));
  test.press("button_continue.png");
  test.end_video();

  EXPECT_TRUE(test.shows("GAME OVER") && test.shows("3"));
  EXPECT_EQ(test.stats().coins, 20);
  EXPECT_EQ(test.continues, 0);
  EXPECT_THAT(test.analytics(), Contains("game_progress game_over 4_2"));
  test.press("button_repeat.png", 500ms);
  EXPECT_EQ(test.scene(), "game_restart");
}

TEST(continue_popup, a_video_continues_for_free) {
  interface_game test;
  test.enter_track();
  test.ui().new_continue_popup();
  test.wait(1s);
  test.end_video();
  test.wait(6s);
  EXPECT_EQ(test.stats().coins, 20);
  EXPECT_EQ(test.continues, 1);
  EXPECT_TRUE(test.ui().is_idle());
}

TEST(continue_popup, its_clock_waits_for_the_video_and_gets_its_time_back_without_the_reward) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    interface_game test({"--ad-fill"});
    // Gives the ads time to load, as the free continue is offered only with a video ready.
    test.wait(2s);
    test.settle();
    test.wait(30s);
    test.enter_track();
    test.ui().new_continue_popup(3);
    // Half the clock has gone; the video alone lasts longer than what is left.
    test.wait(2500ms);
    test.press("continue for FREE", 0ms);
    if (!watched) {
      test.wait(1s);
      test.press("X", 0ms);
    }
    // About 2.5 s are left at the press. The watched case waits 4 s, which would end a clock that
    // kept running. The other case has spent 1 s in the video and waits 2 s: 3 s in all would be
    // too long, but 2 s are not if the clock stood still.
    test.wait(watched ? 4s : 2s);
    EXPECT_FALSE(test.shows("GAME OVER"));
    EXPECT_EQ(test.continues, watched ? 1 : 0);
    if (!watched) {
      // Now 3.5 s have passed since the video was closed, more than the 2.5 s that were left.
      test.wait(1500ms);
      EXPECT_TRUE(test.shows("GAME OVER"));
    }
  }
}

TEST(pause_popup, every_way_out_resumes_once) {
  interface_game test;
  test.enter_track();
  test.ui().picked_coin_counter()->add_coins(12);
  for (const std::string_view way : {"button_play.png", "button_close.png", "back"}) {
    test.pauses = 0;
    test.press("button_pause.png", 500ms);
    // Back pressed while the popup is still opening must not close it.
    test.press_back();
    test.wait(1s);
    ASSERT_TRUE(test.shows("GAME PAUSED") && test.shows("12"));
    // For "back" the two key presses below are the way out themselves; for the buttons they are
    // surplus presses that must not resume again.
    if (way != "back") test.press(way, 0ms);
    test.press_back();
    test.press_back();
    test.wait(1200ms);
    // The callback runs once as the race stops and once as it goes on, so a third call would mean
    // a double resume.
    EXPECT_EQ(test.pauses, 2) << way;
    EXPECT_TRUE(test.ui().is_idle());
  }
}

TEST(pause_popup, does_not_open_over_the_end_of_the_race) {
  interface_game test;
  test.enter_track();
  test.press("button_pause.png", 100ms);
  // The race ends 100 ms after the press, before the pause has been reported. The continue popup
  // takes over, and the pause callback must not run at all.
  test.ui().pause(true);
  test.ui().new_continue_popup();
  test.wait(1s);
  test.press("button_continue.png");
  EXPECT_EQ(test.pauses, 0);
  EXPECT_EQ(test.continues, 1);
}

TEST(race_hud, the_fuel_warning_ticks_on_one_timer_and_rests_with_the_race) {
  interface_game test;
  test.enter_track();
  fuel_gauge& bar = *test.ui().fuel_bar();
  bar.bounce(true);
  test.wait(500ms);
  // The repeated call must join the running warning. One timer gives 4 ticks in these 3.6 s; a
  // second would add its own.
  bar.bounce(true);
  test.wait(3100ms);
  EXPECT_EQ(test.count_sounds("sfx/clock"), 4);

  test.ui().pause(true);
  test.wait(3s);
  test.ui().pause(false);
  // Ending the warning must also bring the bar back to its plain size, wherever in the bounce it
  // was stopped.
  bar.bounce(false);
  test.wait(3s);
  EXPECT_EQ(test.count_sounds("sfx/clock"), 0);
  EXPECT_EQ(bar.scale_x, 1);
}

TEST(race_hud, the_distance_strip_shows_the_way_ahead_as_an_empty_track) {
  interface_game test;
  test.enter_track();
  test.ui().distance_bar()->fill->scale_x = 0.5;
  // Draws a frame with the new scale before the screen is read.
  test.step();
  const pixel_buffer screen = test.platform().renderer().read_screen();
  // With the fill at half its width, a share of 0.25 lands on the driven part and 0.75 on the part
  // ahead.
  const auto at = [&](double share) {
    return screen.at(static_cast<int>(share * screen.size.width), screen.size.height - 3);
  };
  const pixel driven = at(0.25);
  EXPECT_GT(driven.r, 200);
  EXPECT_LT(driven.g, 100);
  const pixel ahead = at(0.75);
  EXPECT_GT(ahead.r + ahead.g + ahead.b, 3 * 150) << "the track ahead reads as a black edge";
}

}  // namespace
}  // namespace zumbelo
