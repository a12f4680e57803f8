#pragma once

#include <sys/types.h>

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/device/temporary_directory.hpp"

namespace zumbelo {

/// One of the built programs, running in a process of its own, where it finds no display and no
/// session bus.
class child_program {
 public:
  /// The program's name, then its options; `settings` go into its environment, as NAME=VALUE.
  explicit child_program(std::vector<std::string> command, std::vector<std::string> settings = {});
  ~child_program() { kill(); }

  void send(const std::string& line);
  /// The next line of its output; throws when there is none.
  nlohmann::json receive();

  /// Ends its input and gives its exit code.
  int finish();
  /// Stops it dead, wherever it is.
  void kill();
  /// Sends it the signal and gives its exit code once it has ended; -1 when the signal ended it.
  int stop(int signal);
  std::string error_output() const;

 private:
  int reap();

  temporary_directory scratch_;
  pid_t process_ = 0;
  int socket_ = -1;
};

}  // namespace zumbelo
