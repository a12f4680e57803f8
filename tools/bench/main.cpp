#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "bench/cases.hpp"

using namespace zumbelo;

namespace {

constexpr std::string_view busy_option = "--busy";

/// Keeps half of the processors busy in a process of its own until it is stopped, as the other
/// programs of a shared machine or a phone's own services would.
class background_load {
 public:
  background_load() : process_(::fork()) {
    if (process_ < 0) throw std::runtime_error("cannot start the background load");
    if (process_ > 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency() / 2);
    for (unsigned i = 1; i < threads; ++i) std::thread(spin).detach();
    spin();
  }
  background_load(const background_load&) = delete;
  background_load& operator=(const background_load&) = delete;
  ~background_load() {
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
  }

 private:
  [[noreturn]] static void spin() {
    volatile std::uint64_t turn = 1;
    for (;;) turn = turn * 6364136223846793005U + 1;
  }

  pid_t process_;
};

}  // namespace

/// Runs the cases that are named, or all; the exit code is 1 when a target is missed. With
/// "--busy", half of the processors are kept busy meanwhile.
int main(int count, char** arguments) try {
  std::vector<std::string_view> chosen(arguments + 1, arguments + count);
  const bool busy = std::erase(chosen, busy_option) > 0;
  for (const std::string_view name : chosen) {
    if (std::ranges::count(bench_cases, name, &bench_case::name) == 0) {
      throw std::runtime_error(fmt::format("no case {}", name));
    }
  }

  std::optional<background_load> load;
  if (busy) load.emplace();
  report rows;
  for (const bench_case& each : bench_cases) {
    if (chosen.empty() || std::ranges::count(chosen, each.name) > 0) each.run(rows);
  }
  fmt::print("{}", format_table(rows));
  return std::ranges::all_of(rows, &report_row::is_met) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zumbelo-bench: {}\n", error.what());
  return 2;
}
