// zumbelo-drive is killed in the middle of its work. Each repeat of a test (--gtest_repeat with
// --gtest_shuffle) picks other moments.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/progress/progress_store.hpp"
#include "platform/random_source.hpp"
#include "platform/render/picture_file.hpp"
#include "play/child_program.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using script = std::vector<std::string>;

constexpr int kills = 4;

struct a_killed_game : testing::Test {
  void start(std::string_view scene) {
    game.emplace(script{"zumbelo-drive", "--data", documents.path()});
    run({"wait 1500", fmt::format("scene {}", scene), "wait 4000"});
  }

  /// Gives the last answer.
  json run(const script& commands) {
    json answer;
    for (const std::string& command : commands) {
      game->send(command);
      answer = game->receive();
      EXPECT_EQ(answer.at("ok"), true) << command;
    }
    return answer;
  }

  void kill_during(const script& commands, int within_microseconds) {
    for (const std::string& command : commands) game->send(command);
    std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, within_microseconds)));
    game->kill();
  }

  /// Holds the gas until the first coins are heard, and gives their number.
  int drive_into_coins() {
    run({"touch down 400 200"});
    for (int tries = 0; tries < 150; ++tries) {
      const json heard = run({"wait 200", "log"});
      const auto picked =
          std::ranges::count(heard.at("events"), "sfx/collect_coin.ogg",
                             [](const json& event) { return event.value("file", ""); });
      if (picked > 0) return static_cast<int>(picked);
    }
    throw std::runtime_error("the car met no coin");
  }

  stats_data stored() const {
    progress_store disk(documents.path());
    disk.load();
    EXPECT_TRUE(disk.is_up_to_date());
    return disk.data;
  }

  std::string tap_on(std::string_view picture) {
    const json screen = run({"tree"});
    for (const json& node : screen.at("nodes")) {
      if (node.value("image", "").ends_with(picture)) {
        return fmt::format("tap {} {}", node.value("x", 0.0), node.value("y", 0.0));
      }
    }
    throw std::runtime_error("not on the screen: " + std::string(picture));
  }

  const temporary_directory documents;
  std::optional<child_program> game;
  random_source random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed())};
};

TEST_F(a_killed_game, keeps_every_coin_that_reached_the_counter) {
  int coins = stats_data().coins;
  for (int round = 0; round < kills; ++round) {
    start("game_racing 1 1");
    const int picked = drive_into_coins();
    // Those have flown to the counter by now, and the rest of their row is about to be saved.
    run({"wait 550"});
    kill_during({"wait 20000"}, 5'000);

    const int kept = stored().coins;
    EXPECT_GE(kept, coins + picked);
    coins = kept;
  }
}

TEST_F(a_killed_game, keeps_a_whole_painting) {
  // Going to the background saves at once.
  const script stroke{"touch down 200 150", "touch move 280 160", "touch up 280 160",
                      "system suspend", "system resume"};
  const files disk(test_options(documents));
  int last_number = 0;
  for (int round = 0; round < kills; ++round) {
    start("game_customization");
    run({tap_on(fmt::format("painting_room/{}.png", 2 + round))});
    run(stroke);
    script strokes;
    for (int i = 0; i < 10; ++i) strokes.insert(strokes.end(), stroke.begin(), stroke.end());
    kill_during(strokes, 100'000);

    const int number = stored().cars[car_count].snapshot.value_or(0);
    EXPECT_GT(number, last_number);
    last_number = number;
    const auto painting = disk.read(fmt::format("car_snapshot_{}_{}.png", car_count, number));
    EXPECT_FALSE(decode_picture(painting.value_or("")).empty()) << number;
  }
}

TEST_F(a_killed_game, that_is_asked_to_stop_ends_in_good_order_and_keeps_its_paint) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const auto before = stored().cars[car_count].snapshot;
    start("game_customization");
    // Too soon after the stroke for the paint to have been saved on its own.
    run({"touch down 200 150", "touch move 280 160", "touch up 280 160"});
    EXPECT_EQ(game->stop(signal), 0) << game->error_output();
    EXPECT_NE(stored().cars[car_count].snapshot, before);
  }

  // In the middle of a command, too.
  start("game_customization");
  game->send("wait 600000");
  EXPECT_EQ(game->stop(SIGTERM), 0) << game->error_output();
}

}  // namespace
}  // namespace zumbelo
