/*
 * Checks angles and hit tests, mainly at corners and rims where rounding or a doubled crossing
 * gives wrong answers.
 */
#include "platform/geometry.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zumbelo {
namespace {

TEST(geometry, angles_run_clockwise_from_0_to_below_360) {
  const std::pair<point, double> cases[]{
      {{1, 0}, 0}, {{1, 1}, 45}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1e-20}, 0}};
  for (const auto& [to, degrees] : cases) EXPECT_NEAR(angle_between({}, to), degrees, 1e-9);
}

TEST(geometry, a_notch_and_a_rim_are_outside) {
  const std::vector<point> notched{{0, 0}, {5, 5}, {10, 0}, {10, 10}, {0, 10}};
  // A horizontal line from here runs through the notch's tip at 5, 5, where two edges meet.
  EXPECT_TRUE(point_in_polygon({1, 5}, notched)) << "level with a corner";
  EXPECT_FALSE(point_in_polygon({5, 2}, notched));
  EXPECT_FALSE(point_in_polygon({-1, 5}, notched));
  EXPECT_FALSE(point_in_polygon({0, 0}, {}));

  EXPECT_TRUE(point_in_circle({4, 4.9}, {1, 1}, 5));
  // The offset 3, 4 has length 5, exactly the radius, and the rim does not count as inside.
  EXPECT_FALSE(point_in_circle({4, 5}, {1, 1}, 5));
}

}  // namespace
}  // namespace zumbelo
