/*
 * Runs the random player with a given seed and number of commands. A fault goes to standard output
 * as a comment line followed by the commands that led there, and makes the exit code 1.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "monkey/monkey_run.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr,
               "Usage: zumbelo-monkey SEED COMMANDS\n"
               "Plays at random. After a fault it prints a replay for tests/play/replays.\n");
    return 2;
  }
  const auto seed = std::strtoull(argv[1], nullptr, 10);
  const auto commands = static_cast<int>(std::strtol(argv[2], nullptr, 10));
  const auto report = zumbelo::run_monkey(seed, commands);
  if (!report.fault) return 0;
  fmt::print("# {}\n{}\n", *report.fault, fmt::join(report.transcript, "\n"));
  return 1;
}
