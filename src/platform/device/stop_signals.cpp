/*
 * Blocks the ending signals and reads them from a descriptor instead.
 */
#include "platform/device/stop_signals.hpp"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <stdexcept>

namespace zumbelo {

stop_signals::stop_signals() {
  sigset_t stops;
  sigemptyset(&stops);
  for (const int stop : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, stop);
  // Blocking comes first, so that no signal can take its default action before the descriptor
  // exists.
  pthread_sigmask(SIG_BLOCK, &stops, &previous_mask_);
  descriptor_ = signalfd(-1, &stops, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) {
    // No destructor runs after a throwing constructor.
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
    throw std::runtime_error("cannot hear the signals that ask the game to end");
  }
}

stop_signals::~stop_signals() {
  close(descriptor_);
  pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

bool stop_signals::arrived() {
  // Drains all that wait; the non-blocking read then fails and ends the loop.
  for (signalfd_siginfo heard; read(descriptor_, &heard, sizeof heard) == sizeof heard;) {
    arrived_ = true;
  }
  return arrived_;
}

}  // namespace zumbelo
