/*
 * Runs numbered jobs in forked processes, no more at a time than there are allowed cores. Answers
 * come back through files in a temporary folder, one named after each job's index, and the parent
 * reads them in order once every child has ended. A failed job leaves its error text there instead
 * of a number.
 */
#include "levels/workers.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/device/temporary_directory.hpp"

namespace zumbelo {
namespace {

/// The file gets the answer, or why there is none.
void start_job(const std::function<std::uint64_t()>& job, const std::string& answer_file) {
  // The child works on a copy of the parent's memory, so the job may use what it captured by
  // reference, but its changes do not get back. It must end in `_exit`, or it would return into
  // the parent's loop and start jobs itself.
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child > 0) return;
  // The game announces itself at each of its thousands of starts.
  ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
  try {
    std::ofstream(answer_file) << job();
  } catch (const std::exception& error) {
    std::ofstream(answer_file) << error.what();
  }
  ::_exit(0);
}

}  // namespace

int allowed_cores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    return std::max(1, CPU_COUNT(&allowed));
  // `hardware_concurrency` may answer 0 when it does not know.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<std::uint64_t> run_on_all_cores(int count,
                                            const std::function<std::uint64_t(int)>& job) {
  const temporary_directory folder;
  const int cores = allowed_cores();
  for (int i = 0; i < count; ++i) {
    // The first `cores` jobs start at once; each later one waits until some child has ended.
    if (i >= cores) ::wait(nullptr);
    start_job([&] { return job(i); }, folder / std::to_string(i));
  }
  // `wait` answers -1 when no child is left.
  while (::wait(nullptr) > 0) {
  }

  std::vector<std::uint64_t> answers(count);
  for (int i = 0; i < count; ++i) {
    std::string line;
    std::getline(std::ifstream(folder / std::to_string(i)), line);
    // An error text does not parse as a number and is thrown on as the message. An empty or
    // missing file means that the child died before it could write.
    if (!(std::istringstream(line) >> answers[i])) {
      throw std::runtime_error(line.empty() ? "job " + std::to_string(i + 1) + " has crashed"
                                            : line);
    }
  }
  return answers;
}

}  // namespace zumbelo
