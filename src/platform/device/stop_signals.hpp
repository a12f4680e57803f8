#pragma once

#include <csignal>

namespace zumbelo {

/// The requests to end that come from outside: SIGTERM, SIGINT and SIGHUP. While this lives they
/// do not end the process where it stands; they are read like input, so that the game can end in
/// good order. Make it before the first thread starts, since only the threads started after it
/// leave these signals to it.
class stop_signals {
 public:
  /// Throws `std::runtime_error` when the system will not hand the signals over.
  stop_signals();
  stop_signals(const stop_signals&) = delete;
  stop_signals& operator=(const stop_signals&) = delete;
  ~stop_signals();

  /// True from the first that has arrived on; it never waits.
  bool arrived();
  /// Readable while one waits to be read; for `poll`.
  int descriptor() const { return descriptor_; }

 private:
  sigset_t previous_mask_;
  int descriptor_ = -1;
  bool arrived_ = false;
};

}  // namespace zumbelo
