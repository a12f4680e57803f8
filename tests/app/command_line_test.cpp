/*
 * Feeds bad words to the option parser and bad lines to the command runner, then compares the
 * transcripts of whole runs. Bad options are refused by throwing bad_option, while a bad command
 * returns a JSON answer whose ok is false and leaves the game usable for the next line.
 */
#include <gmock/gmock.h>

#include "drive/commands.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

using words = std::vector<std::string>;

TEST(command_line, refuses_what_it_does_not_understand) {
  for (const words& bad : std::initializer_list<words>{{"--fast"},
                                                       {"--size"},
                                                       {"--size", "640"},
                                                       {"--size", "0x640"},
                                                       {"--store", "corner_shop"},
                                                       {"--safe-inset", "nan"},
                                                       {"--api-level", "19.5"},
                                                       {"--set", "no_such_setting=1"},
                                                       {"--set", "button_delay=soon"},
                                                       {"--ca-file", "/nowhere"},
                                                       {"--seed", "1"}}) {
    // With false as the second argument even a well-formed --seed is refused, though test_game
    // takes one further down.
    EXPECT_THROW(parse_options(bad, false), bad_option) << bad.back();
  }
}

TEST(drive_commands, answer_a_bad_line_with_an_error_and_run_no_frame) {
  test_game game;
  const auto frame = game.platform().frame();
  for (const char* line :
       {"", "fly", "wait", "wait -1", "wait 5 5", "tap 1", "tap x y", "touch poke 1 1", "key back",
        "answer 1", "scene nowhere", "scene game_racing 11 1", "shot /nowhere/x.png", "state now",
        "aid grid", "aid screenshotButton 4"}) {
    EXPECT_EQ(run_command(game, line).at("ok"), false) << line;
  }
  // One comparison after the whole list is enough, since a frame run by any of the lines would
  // leave the count higher.
  EXPECT_EQ(game.platform().frame(), frame);
}

TEST(drive_commands, give_the_same_run_for_the_same_seed_and_clock) {
  const auto transcript = [](const char* seed) {
    test_game game({"--seed", seed});
    std::string answers;
    // The touch has no matching up, so the finger stays down through the six seconds that follow.
    for (const char* line : {"scene game_racing 1 3", "wait 500", "touch down 400 150", "wait 6000",
                             "tree", "state", "log"}) {
      answers += run_command(game, line).dump();
    }
    return answers;
  };
  const std::string first = transcript("7");
  // Without this, two transcripts made up of the same errors would pass as equal runs.
  EXPECT_THAT(first, testing::Not(testing::HasSubstr("\"ok\":false")));
  // Comparing inside EXPECT_TRUE keeps the long transcripts out of the failure message, where
  // EXPECT_EQ would print both.
  EXPECT_TRUE(first == transcript("7"));
  EXPECT_FALSE(first == transcript("8"));
}

}  // namespace
}  // namespace zumbelo
