#include <gtest/gtest.h>

#include "monkey/monkey_run.hpp"

namespace zumbelo {
namespace {

struct a_monkey : testing::TestWithParam<int> {};

TEST_P(a_monkey, breaks_nothing) {
  constexpr int commands = 3000;
  const monkey_report report = run_monkey(GetParam(), commands);
  EXPECT_FALSE(report.fault) << *report.fault << "\nFor the replay: zumbelo-monkey " << GetParam()
                             << ' ' << commands;
}

// Every store, with a poor and with a rich player.
INSTANTIATE_TEST_SUITE_P(seeds, a_monkey, testing::Range(0, 10));

}  // namespace
}  // namespace zumbelo
