/*
 * Turns the rows into text in two passes, first finding the widest cell of each column, then
 * padding to it.
 */
#include "bench/report.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zumbelo {

std::string format_table(const report& rows) {
  std::vector<std::array<std::string, 4>> lines{{"what", "measured", "target", "verdict"}};
  for (const auto& [what, measured, target, is_met] : rows) {
    lines.push_back({what, measured, target, is_met ? "met" : "MISSED"});
  }
  // The heading counts towards the widths too. The verdict comes last and needs no padding, hence
  // three widths for four columns.
  std::array<std::size_t, 3> widths{};
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = std::max(widths[i], line[i].size());
  }

  std::string table;
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
      table += fmt::format("{:{}} | ", line[i], widths[i]);
    }
    table += line.back() + "\n";
  }
  return table;
}

}  // namespace zumbelo
