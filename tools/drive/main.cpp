#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "platform/device/file_writer.hpp"

namespace zumbelo {
namespace {

/// One line of JSON, with `ok` in front, where a person looks for it.
std::string as_line(nlohmann::json reply) {
  const std::string head = reply.at("ok") == true ? R"({"ok":true)" : R"({"ok":false)";
  reply.erase("ok");
  const std::string rest = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return head + (reply.empty() ? "" : ",") + rest.substr(1);
}

int drive(const launch_options& given) {
  launch_options options = given;
  options.device.write_behind = true;
  driver game(options);
  for (std::string line; std::getline(std::cin, line);) {
    const nlohmann::json reply = run_command(game, line);
    // Whoever reads the files after an answer finds in them what the command saved.
    game.platform().writer().finish();
    std::cout << as_line(reply) << '\n' << std::flush;
  }
  return game.platform().exit_code().value_or(0);
}

}  // namespace
}  // namespace zumbelo

int main(int argc, char** argv) {
  return zumbelo::run_program(argc, argv, true, zumbelo::drive);
}
