#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/device/temporary_directory.hpp"
#include "play/child_program.hpp"

namespace zumbelo {
namespace {

TEST(programs, answer_what_they_cannot_start_with_in_one_line) {
  const temporary_directory folder;
  const std::string file = folder / "file";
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
  EXPECT_EQ(drive.finish(), 0) << drive.error_output();
}

}  // namespace
}  // namespace zumbelo
