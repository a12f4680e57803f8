#pragma once

#include <string_view>

#include "bench/report.hpp"

namespace zumbelo {

// Each case is in a file of its name, and adds its rows.
void sprites_case(report& rows);
void drawing_case(report& rows);
void painting_case(report& rows);

struct bench_case {
  std::string_view name;
  void (*run)(report& rows);
};

inline constexpr bench_case bench_cases[]{
    {"sprites", sprites_case},
    {"drawing", drawing_case},
    {"painting", painting_case},
};

}  // namespace zumbelo
