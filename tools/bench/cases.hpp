#pragma once

#include <string_view>

#include "bench/report.hpp"

namespace zumbelo {

// Each case is in a file of its name, and adds its rows.
void launch_case(report& rows);
void memory_case(report& rows);
void scenes_case(report& rows);
void race_case(report& rows);
void sprites_case(report& rows);
void drawing_case(report& rows);
void painting_case(report& rows);

struct bench_case {
  std::string_view name;
  void (*run)(report& rows);
};

/// The first two fork fresh processes, which is safe only before OpenGL has started its threads.
inline constexpr bench_case bench_cases[]{
    {"launch", launch_case},     {"memory", memory_case},   {"scenes", scenes_case},
    {"race", race_case},         {"sprites", sprites_case}, {"drawing", drawing_case},
    {"painting", painting_case},
};

}  // namespace zumbelo
