#include <fmt/format.h>

#include <algorithm>

#include "bench/cases.hpp"

using namespace zumbelo;

/// Runs the cases that are named, or all; the exit code is 1 when a target is missed.
int main(int count, char** arguments) try {
  std::vector<bench_case> chosen;
  for (const std::string_view name : std::vector(arguments + 1, arguments + count)) {
    const auto* found = std::ranges::find(bench_cases, name, &bench_case::name);
    if (found == std::end(bench_cases)) throw std::runtime_error(fmt::format("no case {}", name));
    chosen.push_back(*found);
  }
  if (chosen.empty()) chosen.assign(std::begin(bench_cases), std::end(bench_cases));

  report rows;
  for (const bench_case& each : chosen) each.run(rows);
  fmt::print("{}", format_table(rows));
  return std::ranges::all_of(rows, &report_row::is_met) ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zumbelo-bench: {}\n", error.what());
  return 2;
}
