#pragma once

#include <string>
#include <vector>

namespace zumbelo {

/// One line of the benchmark's table.
struct report_row {
  std::string what;
  std::string measured;
  std::string target;
  bool is_met = false;
};

using report = std::vector<report_row>;

/// In aligned columns, under a heading.
std::string format_table(const report& rows);

}  // namespace zumbelo
