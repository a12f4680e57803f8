/*
 * Checks that the game asks for its remote config at start and which replies may change its
 * settings. The second test keeps one game running and feeds it a series of replies, comparing the
 * settings, the menu button and the number of events after each.
 */
#include <gmock/gmock.h>

#include "support/online_game.hpp"

namespace zumbelo {
namespace {

constexpr const char* path = "/c/tarvik_rc.php";

TEST(remote_config, is_asked_for_once_at_start_except_in_the_distributor_edition) {
  maker_servers maker;
  for (const char* store : {"amazon", "morrigalto"}) maker.start({"--store", store}).settle();
  EXPECT_THAT(maker.asked(path),
              testing::ElementsAre("/c/tarvik_rc.php?a=mirtovan&s=amazon&v=1.29&vs=1.29&b=1&as=0"));
}

TEST(remote_config, only_a_successful_reply_switches_settings_and_only_those_that_it_names) {
  // The rows build on one another: each gives the state expected after its reply, so a rejected
  // reply repeats the row before. The second reply names no `rd`, and the rate dialog stays on
  // from the first.
  const struct {
    loopback_server::reply reply;
    bool rate_dialog;
    bool more_games;
    int events;
  } steps[]{
      {{.body = R"({"success":true,"rd":"1","mg":0})"}, true, false, 1},
      {{.body = R"({"success":1,"mg":1})"}, true, true, 2},
      {{.body = R"({"success":false,"rd":0})"}, true, true, 2},
      {{.status = 500, .body = R"({"success":true,"rd":0})"}, true, true, 2},
      {{.body = R"(["success"])"}, true, true, 2},
      {{.body = R"({"success":true,"rd":0})", .cut_short = true}, true, true, 2},
      {{.body = R"({"success":true,"mg":true})"}, true, false, 3},
  };
  maker_servers maker;
  auto game = maker.start();
  // The request made at start is dealt with before the listener begins to count.
  game.settle();
  scope listener(game.platform());
  int events = 0;
  listener.listen<remote_config_event>([&](const remote_config_event&) { ++events; });
  for (const auto& step : steps) {
    SCOPED_TRACE(step.reply.body);
    maker.serve(path, step.reply);
    game.game().lib_remote_config.get_config();
    game.settle();
    game.wait(300ms);
    EXPECT_EQ(game.game().switched.rateDialog, step.rate_dialog);
    EXPECT_EQ(game.shows("more_tarvik_games.png"), step.more_games);
    EXPECT_EQ(events, step.events);
  }
}

}  // namespace
}  // namespace zumbelo
