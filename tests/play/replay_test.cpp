// Plays every file of tests/play/replays. A line is a command of zumbelo-drive, or one of:
//   options WORDS   starts the game, with these options
//   restart         ends the game and starts it again on the same documents
//   coins N         gives the player that many coins
//   press NAME      taps the picture or text NAME
//   expect scene NAME | expect coins N | expect shown NAME | expect hidden NAME
//   expect alert TITLE | expect alert none
// No replay may log an error or a missing resource.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/commands.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/files.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> replay_files() {
  const fs::path folder = fs::path(resources_beside_program()).parent_path() / "replays";
  std::vector<fs::path> found(fs::directory_iterator(folder), {});
  std::ranges::sort(found);
  return found;
}

std::pair<std::string, std::string> first_word_and_rest(const std::string& line) {
  const std::size_t blank = line.find(' ');
  return {line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1)};
}

struct replay : testing::TestWithParam<fs::path> {
  void play(const std::string& line) {
    const auto [word, rest] = first_word_and_rest(line);
    if (word == "options") {
      std::istringstream words(rest);
      options.assign(std::istream_iterator<std::string>(words), {});
    }
    if (word == "options" || word == "restart") {
      game.emplace(home, options);
    } else if (word == "coins") {
      game.value().stats().coins = std::stoi(rest);
      game->game().stats.save();
    } else if (word == "press") {
      game.value().press(rest, 0ms);
    } else if (word == "expect") {
      expect(rest);
    } else {
      EXPECT_EQ(run_command(game.value(), line).at("ok"), true);
    }
  }

  void expect(const std::string& claim) {
    const auto [what, value] = first_word_and_rest(claim);
    if (what == "scene") {
      EXPECT_EQ(game.value().scene(), value);
    } else if (what == "alert") {
      const alert* open = game.value().platform().alerts().current();
      EXPECT_EQ(open ? open->title : "none", value);
    } else if (what == "coins") {
      EXPECT_EQ(game.value().stats().coins, std::stoi(value));
    } else {
      EXPECT_EQ(game.value().shows(value) ? "shown" : "hidden", what);
    }
  }

  installation home;
  std::vector<std::string> options;
  std::optional<test_game> game;
};

TEST_P(replay, runs_as_written) {
  std::ifstream file(GetParam());
  int number = 0;
  for (std::string line; std::getline(file, line) && !HasFailure();) {
    SCOPED_TRACE(fmt::format("line {}: {}", ++number, line));
    if (!line.empty() && line.front() != '#') play(line);
  }
  EXPECT_TRUE(game) << "the file starts no game";
}

INSTANTIATE_TEST_SUITE_P(files, replay, testing::ValuesIn(replay_files()),
                         [](const auto& file) { return file.param.stem().string(); });

}  // namespace
}  // namespace zumbelo
