/*
 * Starts a program as a child process and talks to it in lines over a socket pair, which serves as
 * both its input and its output. Its error output goes to a file in the scratch folder and is
 * quoted when an exchange fails. Each way of ending it goes through reap(), which waits for the
 * process, closes the socket and sets process_ to 0, so nothing can be sent or received
 * afterwards.
 */
#include "play/child_program.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/device/files.hpp"

namespace zumbelo {
namespace {

constexpr const char* error_file = "errors";

// The program runs with no display and no login session of the user's. Its runtime folder,
// where the sound device's client looks for a server and keeps its files, is its scratch folder,
// never the user's home.
std::vector<char*> environment_without_display(std::vector<std::string>& settings) {
  std::vector<char*> kept;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view name(*entry, std::strcspn(*entry, "="));
    // Comparing the ending also catches WAYLAND_DISPLAY. The settings are added behind this
    // filter, so they can bring back a name that it removes.
    if (!name.ends_with("DISPLAY") && name != "XDG_RUNTIME_DIR" && name != "SDL_VIDEODRIVER" &&
        name != "DBUS_SESSION_BUS_ADDRESS") {
      kept.push_back(*entry);
    }
  }
  for (std::string& setting : settings) kept.push_back(setting.data());
  kept.push_back(nullptr);
  return kept;
}

}  // namespace

child_program::child_program(std::vector<std::string> command, std::vector<std::string> settings) {
  command[0] = std::filesystem::path(resources_beside_program()).parent_path() / command[0];
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("cannot make a socket");
  }
  socket_ = ends[0];

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, (scratch_ / error_file).c_str(),
                                   O_WRONLY | O_CREAT, 0600);
  // Added before the pointers into the settings are taken, since growing the vector moves its
  // strings.
  settings.push_back("XDG_RUNTIME_DIR=" + scratch_.path());
  const int failure = posix_spawn(&process_, arguments[0], &streams, nullptr, arguments.data(),
                                  environment_without_display(settings).data());
  posix_spawn_file_actions_destroy(&streams);
  // The child then holds the only copies of this end, so receive() finds the end of the stream
  // when the child is gone instead of waiting for ever.
  close(ends[1]);
  if (failure) throw std::runtime_error("cannot start " + command[0]);
}

void child_program::send(const std::string& line) {
  const std::string whole = line + '\n';
  // With MSG_NOSIGNAL, a program that has ended gives an error here and not a SIGPIPE, which would
  // end the caller.
  if (::send(socket_, whole.data(), whole.size(), MSG_NOSIGNAL) != std::ssize(whole)) {
    throw std::runtime_error("the program takes no input: " + error_output());
  }
}

nlohmann::json child_program::receive() {
  std::string line;
  for (char next = 0; next != '\n'; line += next) {
    if (read(socket_, &next, 1) != 1) throw std::runtime_error("no answer: " + error_output());
  }
  return nlohmann::json::parse(line);
}

int child_program::finish() {
  // Only the sending side closes: the program sees the end of its input and can still write.
  shutdown(socket_, SHUT_WR);
  const int status = reap();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void child_program::kill() {
  // Already reaped, as when the destructor follows finish(). A process id of 0 would send SIGKILL
  // to the caller's own process group.
  if (process_ == 0) return;
  ::kill(process_, SIGKILL);
  reap();
}

// Call it only before the program has been reaped, for the same reason that kill() checks
// process_.
int child_program::stop(int signal) {
  ::kill(process_, signal);
  const int status = reap();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string child_program::error_output() const {
  std::ifstream file(scratch_ / error_file);
  return {std::istreambuf_iterator<char>(file), {}};
}

int child_program::reap() {
  int status = 0;
  waitpid(std::exchange(process_, 0), &status, 0);
  close(socket_);
  return status;
}

}  // namespace zumbelo
