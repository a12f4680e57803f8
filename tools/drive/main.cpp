#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/commands.hpp"
#include "drive/driver.hpp"
#include "platform/device/file_writer.hpp"
#include "platform/device/stop_signals.hpp"

namespace zumbelo {
namespace {

/// Lines of standard input, until it ends or a stop signal comes, whichever is first.
class command_lines {
 public:
  explicit command_lines(stop_signals& stops) : stops_(stops) {}

  std::optional<std::string> next() {
    for (;;) {
      if (const auto end = pending_.find('\n'); end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      if (stops_.arrived()) return std::nullopt;
      if (ended_)
        return pending_.empty() ? std::nullopt : std::optional(std::exchange(pending_, {}));
      wait_and_read();
    }
  }

 private:
  void wait_and_read() {
    pollfd watched[]{{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
                     {.fd = stops_.descriptor(), .events = POLLIN, .revents = 0}};
    if (poll(watched, 2, -1) < 0) {
      ended_ = errno != EINTR;
      return;
    }
    if (!watched[0].revents) return;
    char chunk[4096];
    const ssize_t size = read(STDIN_FILENO, chunk, sizeof chunk);
    if (size > 0) {
      pending_.append(chunk, static_cast<std::size_t>(size));
    } else if (size == 0 || errno != EINTR) {
      ended_ = true;
    }
  }

  stop_signals& stops_;
  std::string pending_;
  bool ended_ = false;
};

/// One line of JSON, with `ok` in front, where a person looks for it.
std::string as_line(nlohmann::json reply) {
  const std::string head = reply.at("ok") == true ? R"({"ok":true)" : R"({"ok":false)";
  reply.erase("ok");
  const std::string rest = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return head + (reply.empty() ? "" : ",") + rest.substr(1);
}

// A stop signal ends the game as the end of input does, in good order.
int drive(const launch_options& given) {
  // Before any thread starts.
  stop_signals stops;
  launch_options options = given;
  options.device.write_behind = true;
  driver game(options);
  game.platform().exit_on(stops);
  command_lines input(stops);
  while (const auto line = input.next()) {
    const nlohmann::json reply = run_command(game, *line);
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
