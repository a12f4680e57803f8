#include <fmt/format.h>

#include <algorithm>

#include "bench/cases.hpp"

using namespace zumbelo;

/// Runs the cases that are named, or all; the exit code is 1 when a target is missed.
int main(int count, char** arguments) try {
  const std::vector<std::string_view> chosen(arguments + 1, arguments + count);
  for (const std::string_view name : chosen) {
    if (std::ranges::count(bench_cases, name, &bench_case::name) == 0) {
      throw std::runtime_error(fmt::format("no case {}", name));
    }
  }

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
