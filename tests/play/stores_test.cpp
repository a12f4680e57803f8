/*
 * Starts the game as each store's build, plain and with --debug, tours its scenes and lets the
 * autopilot finish a level. A second game on the same installation then shows that the result was
 * stored. Five stores and two settings make ten runs.
 */
#include "levels/autopilot.hpp"
#include "play/tour.hpp"

namespace zumbelo {
namespace {

struct a_store_build : testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(a_store_build, shows_every_scene_and_keeps_a_finished_level) {
  const auto& [store, debug] = GetParam();
  std::vector<std::string> options{"--store", store};
  if (debug) options.emplace_back("--debug");
  // Outlives both games. The inner block ends the first before the second starts, so the result
  // can only come from storage.
  const installation home;
  {
    test_game game(home, options);
    game.settle();
    EXPECT_EQ(game.scene(), scene_names::menu);
    tour_the_scenes(game);

    // The tour left island 1 and level 1 chosen, the entry checked at the end.
    game.enter(scene_names::game_racing);
    ASSERT_TRUE(run_autopilot(game).finished);
    EXPECT_TRUE(game.wait_until([&] { return game.shows("button_forward.png"); }));
  }
  test_game again(home, options);
  EXPECT_EQ(again.stats().islands[1].levels[1], level_state::done);
}

INSTANTIATE_TEST_SUITE_P(stores, a_store_build,
                         testing::Combine(testing::Values("play", "itunes", "amazon", "windows",
                                                          "morrigalto"),
                                          testing::Bool()),
                         [](const auto& build) {
                           return std::get<0>(build.param) +
                                  (std::get<1>(build.param) ? "_debug" : "");
                         });

}  // namespace
}  // namespace zumbelo
