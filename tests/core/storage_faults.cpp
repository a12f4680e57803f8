/*
 * Provokes two storage failures for tests: a disk that takes no more data and a process killed in
 * the middle of a save. For the kills, a forked child saves rising numbers and reports each over a
 * pipe, while the parent kills it at a chosen moment and compares the last report with what it can
 * load.
 */
#include "core/storage_faults.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <random>
#include <thread>

namespace zumbelo {
namespace {

[[noreturn]] void save_until_killed(const std::function<bool(int)>& save, int number, int report) {
  for (;;) {
    ++number;
    if (!save(number) || write(report, &number, sizeof number) != sizeof number) break;
  }
  // _exit skips the exit handlers and buffered output that the child copied from the test process.
  _exit(1);
}

/// The last state that the process had reported saved when it was killed.
int kill_while_saving(const std::function<bool(int)>& save, int number, double moment) {
  std::array<int, 2> reports{};
  if (pipe(reports.data()) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no process");
  if (child == 0) save_until_killed(save, number, reports[1]);
  // While the parent held its own write end, the draining loop below would never see the end of
  // the pipe.
  close(reports[1]);

  // Measuring one save spreads the kills over the whole of the next, on any machine.
  const auto next_report = [&] { return read(reports[0], &number, sizeof number) > 0; };
  const auto start = std::chrono::steady_clock::now();
  // Blocks until the first save is reported. If that took 8 ms and moment is 0.25, the kill comes
  // 2 ms later.
  next_report();
  std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * moment);
  kill(child, SIGKILL);

  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "a save failed";
  // Reports still in the pipe overwrite number one by one, leaving the last.
  while (next_report()) {
  }
  close(reports[0]);
  return number;
}

}  // namespace

// Exceeding the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
// write fail with an error instead.
full_disk::full_disk() : usual_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &usual_limit_);
  // Only the soft limit drops, since an unprivileged process could not raise a lowered hard limit
  // again.
  const rlimit tiny{.rlim_cur = 8, .rlim_max = usual_limit_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tiny);
}

full_disk::~full_disk() {
  setrlimit(RLIMIT_FSIZE, &usual_limit_);
  std::signal(SIGXFSZ, usual_handler_);
}

void expect_kills_leave_a_whole_state(const std::function<bool(int)>& save,
                                      const std::function<int()>& load) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> moment(0, 1);
  int found = 0;
  for (int kill = 1; kill <= 200; ++kill) {
    const int saved = kill_while_saving(save, found, moment(random));
    found = load();
    // After a report of 7, finding 8 is valid: that save was finished but the kill came before its
    // report.
    ASSERT_TRUE(found == saved || found == saved + 1)
        << "kill " << kill << ": saved " << saved << ", found " << found;
  }
}

}  // namespace zumbelo
