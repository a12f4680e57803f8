/*
 * Runs the whole game with ads that load, play and pay, either through the plugins or simulated.
 * game_with_ads lets the ads load first and only then puts a race's interface over the menu; its
 * helpers watch a shop video or finish a level and answer with what came of it. Limits are tested
 * by moving the clock, and across a restart by building a second game on the same installation.
 */
#include <gmock/gmock.h>

#include "interface/game_interface.hpp"
#include "interface/popups/popup_stack.hpp"
#include "lib_ads/mediation.hpp"
#include "platform/time/wall_clock.hpp"
#include "services/modal_overlay.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

using options = std::vector<std::string>;

/// The whole game with its ads loaded, and a race's interface over the menu.
class game_with_ads : public test_game {
 public:
  game_with_ads(const installation& home, options chosen) : test_game(home, std::move(chosen)) {
    // Alternates waiting and settling for 14 rounds, as loading needs the game's time as well as
    // answers from outside it.
    for (int second = 0; second < 14; ++second) {
      wait(1s);
      settle();
    }
    ui = new_interface(game());
    platform().stage().insert(ui);
    ui->race_ui([] {}, [this] { ++continues; });
  }

  /// Presses the shop's video box, and answers the coins that it has brought.
  int watch_in_shop(bool to_the_end = true) {
    const int before = stats().coins;
    if (!shows("FREE")) ui->new_shop();
    wait(1s);
    press("FREE");
    if (!to_the_end) press("X");
    wait(6s);
    return stats().coins - before;
  }

  /// Finishes a level, and answers whether an interstitial came.
  bool finish_level() {
    ui->new_level_completed_popup(7);
    const bool shown = shows("INTERSTITIAL");
    // While the interstitial is up the keys must be blocked, and without one they must not be.
    EXPECT_EQ(KEY_EVENT_BLOCKED(game().platform), shown);
    if (shown) press("X");
    // Clears the completed level away for the next call; the 5 s after it let another interstitial
    // load.
    ui->popups().destroy_children();
    for (int second = 0; second < 5; ++second) {
      wait(1s);
      settle();
    }
    return shown;
  }

  void pass_time(std::chrono::seconds time) {
    platform().clock().set(platform().clock().now() + time.count());
  }

  ref<game_interface> ui;
  int continues = 0;
};

class ads_in_game : public testing::TestWithParam<options> {
 protected:
  // Belongs to the test, so it outlives the games built on it and keeps their saved limits.
  installation home;
};

TEST_P(ads_in_game, the_shop_pays_10_then_5_within_limits_that_survive_a_restart) {
  {
    game_with_ads game{home, GetParam()};
    // One video an hour and two a day are allowed. The second try comes at once and gets nothing,
    // and the restart does not lift that limit. After 61 minutes the second video pays 5, and 3
    // hours later the day's limit is what stops a third.
    EXPECT_EQ(game.watch_in_shop(), 10);
    EXPECT_EQ(game.watch_in_shop(), 0);
  }
  {
    game_with_ads game{home, GetParam()};
    EXPECT_EQ(to_string(game.game().lib_ads.is_video_ready("shop_video")), "hour_cap_reached");
    game.pass_time(61min);
    EXPECT_EQ(game.watch_in_shop(), 5);
  }
  game_with_ads game{home, GetParam()};
  game.pass_time(3h);
  EXPECT_EQ(game.watch_in_shop(), 0);
  EXPECT_EQ(to_string(game.game().lib_ads.is_video_ready("shop_video")), "day_cap_reached");
}

TEST_P(ads_in_game, an_aborted_video_pays_nothing) {
  // Closing the video early must also release the keys and leave the other video placement ready.
  game_with_ads game{home, GetParam()};
  EXPECT_EQ(game.watch_in_shop(false), 0);
  EXPECT_FALSE(KEY_EVENT_BLOCKED(game.game().platform));
  EXPECT_TRUE(game.game().lib_ads.is_video_ready("continue_video").ready);
}

TEST_P(ads_in_game, double_coins_and_the_free_continue_pay_once) {
  game_with_ads game{home, GetParam()};
  const int before = game.stats().coins;
  game.ui->new_continue_popup(3);
  game.wait(800ms);
  game.press("continue for FREE", 8s);
  EXPECT_EQ(game.continues, 1);
  // The free continue costs no coins, so the doubling below adds its 7 to the same balance.
  EXPECT_EQ(game.stats().coins, before);

  game.ui->new_level_completed_popup(7);
  game.wait(4s);
  game.press("double the coins", 8s);
  EXPECT_EQ(game.stats().coins, before + 7);
  EXPECT_FALSE(game.shows("double the coins"));
}

TEST_P(ads_in_game, interstitials_follow_levels_no_more_than_every_two_minutes) {
  game_with_ads game{home, GetParam()};
  game.pass_time(5min);
  // The first finished level brings none, although 5 minutes have passed.
  EXPECT_FALSE(game.finish_level());
  EXPECT_TRUE(game.finish_level());
  // The clock moves 100 s after the interstitial, which is too little, and then 20 s more, which
  // completes the two minutes.
  game.pass_time(100s);
  EXPECT_FALSE(game.finish_level());
  game.pass_time(20s);
  EXPECT_TRUE(game.finish_level());
}

// Runs each case twice; row 0 is named after the plugins and row 1 after the simulated ads.
INSTANTIATE_TEST_SUITE_P(with, ads_in_game,
                         testing::Values(options{"--ad-fill"}, options{"--debug", "--simulator"}),
                         [](const auto& row) { return row.index == 0 ? "plugins" : "simulated"; });

TEST(ads_by_build, without_fill_the_shop_has_no_video) {
  const installation home;
  game_with_ads game{home, {}};
  EXPECT_EQ(game.watch_in_shop(), 0);
  // Shows that a video was asked for, so the empty shop is due to the lack of fill and not to ads
  // being switched off.
  EXPECT_THAT(game.events("plugin"), testing::Contains(testing::Truly([](const auto& call) {
                return call["call"] == "load_video";
              })));
}

TEST(ads_by_build, builds_without_ads_ask_neither_server_nor_plugin) {
  for (const options& chosen :
       {options{"--store", "morrigalto", "--ad-fill"}, options{"--store", "windows", "--ad-fill"},
        options{"--simulator", "--ad-fill"}}) {
    const installation home;
    game_with_ads game{home, chosen};
    // Two hours, a resume and a finished level give the game every usual occasion to ask for ads
    // before the calls are examined.
    game.pass_time(2h);
    game.system(system_event_type::resume);
    EXPECT_FALSE(game.finish_level());
    for (const auto& call : game.events("plugin")) {
      EXPECT_EQ(call["plugin"], "plugin.tarvik.notifications_v2") << chosen[1];
    }
    for (const auto& request : game.events("http")) {
      EXPECT_THAT(request.dump(), testing::Not(testing::ContainsRegex("/ads/|tarvik_xp|banners")));
    }
  }
}

TEST(simulated_ads, can_answer_the_game_in_the_mediations_place_in_a_debug_build) {
  const installation home;
  // Without the debug option even a forced load is refused.
  EXPECT_FALSE(test_game{}.game().lib_ads.core()->simulated().load_simulated_ads(true));

  game_with_ads game{home, {"--debug"}};
  simulated_ads& simulated = game.game().lib_ads.core()->simulated();
  // Without the argument nothing is loaded, even in a debug build.
  simulated.load_simulated_ads();
  EXPECT_FALSE(simulated.is_loaded());
  simulated.load_simulated_ads(true);
  // The simulated ads need about 2 s to become ready. The two videos after that pay 10 and 5 in a
  // row, without the hourly limit.
  game.wait(2100ms);
  EXPECT_EQ(game.watch_in_shop(), 10);
  EXPECT_EQ(game.watch_in_shop(), 5);
  // The second argument withholds the videos, and the shop's is no longer ready.
  simulated.load_simulated_ads(true, false);
  EXPECT_FALSE(game.game().lib_ads.is_video_ready("shop_video").ready);
}

}  // namespace
}  // namespace zumbelo
