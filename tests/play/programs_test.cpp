/*
 * Runs the programs as child processes and judges them from outside, by exit code, error output,
 * replies and the files they leave. Command lines that cannot start come first, then a session
 * steered by commands, then a windowed game ended by signals. A test waits for the sign that a
 * child is far enough along before it ends it, and finish() or stop() then gives the exit code.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/device/temporary_directory.hpp"
#include "platform/units.hpp"
#include "play/child_program.hpp"

namespace zumbelo {
namespace {

TEST(programs, answer_what_they_cannot_start_with_in_one_line) {
  const temporary_directory folder;
  const std::string file = folder / "file";
  // A plain file stands where a data folder is asked for, so neither it nor a folder below it can
  // serve.
  std::ofstream(file) << "in the way";

  const struct {
    std::vector<std::string> command;
    int exit_code;
    std::string names;
  } cases[]{
      {{"zumbelo", "--seed", "3"}, 2, "--seed"},
      {{"zumbelo", "--size", "wide"}, 2, "wide"},
      {{"zumbelo-drive", "--store"}, 2, "--store"},
      {{"zumbelo-drive", "--set", "nothing=1"}, 2, "nothing"},
      {{"zumbelo", "--data", file + "/saves"}, 1, file},
      {{"zumbelo-drive", "--data", file}, 1, file},
      {{"zumbelo", "--data", folder / "saves"}, 1, "display"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.command));
    child_program program(each.command);
    EXPECT_EQ(program.finish(), each.exit_code);
    const std::string said = program.error_output();
    // Exactly one newline: a usage text or a second message would fail here.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr(each.names));
  }
}

// Under the sanitizers, a leak anywhere in the process makes the exit code other than 0.
TEST(programs, leave_no_leak_behind_where_an_x_display_is_set_but_no_session_bus) {
  child_program drive({"zumbelo-drive"}, {"DISPLAY=:99"});
  for (const char* command : {"scene game_customization", "wait 1000", "tap 240 160"}) {
    drive.send(command);
    EXPECT_EQ(drive.receive()["ok"], true) << command;
  }
  // The sanitizers report to the error output, so a failure prints what they found.
  EXPECT_EQ(drive.finish(), 0) << drive.error_output();
}

TEST(programs, the_game_in_a_window_ends_in_good_order_when_a_signal_asks) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    // A new folder for each signal, so that session.dat can only come from the game just started.
    const temporary_directory documents;
    child_program game({"zumbelo", "--data", documents.path()}, {"SDL_VIDEODRIVER=offscreen"});
    // The session is stored half a second after the start, long after the signals are taken in.
    for (int tries = 0; tries < 400 && !std::filesystem::exists(documents / "session.dat");) {
      // At 50 ms a try, 400 tries give the game about 20 seconds; the assertion after the loop
      // tells a timeout from success.
      ++tries;
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(std::filesystem::exists(documents / "session.dat")) << game.error_output();
    EXPECT_EQ(game.stop(signal), 0) << game.error_output();
  }
}

}  // namespace
}  // namespace zumbelo
