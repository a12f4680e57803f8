/*
 * Places one hill's coins and gas: first just above the surface, then raised or lowered for an
 * obstacle, an arc, a jump or a bridge. It keeps no state, so the generator, which notes where
 * pickups land, and the hill, which creates them, get the same spots from the same input. A
 * smaller y is higher on the screen.
 */
#include "race/track/pickup_layout.hpp"

#include <algorithm>
#include <cmath>

namespace zumbelo {
namespace {

using spots = std::vector<pickup_spot>;

spots on_the_surface(const hill_record& record, const hill_shape& shape, double length) {
  if (shape.start_x() <= 500 || shape.start_x() >= length + 300) return {};
  const double finish_x = start_arch_x + length;
  spots found;
  int coins = 0;
  for (int k = 1; k <= segment_count; ++k) {
    const point middle{shape.marker_x(k), shape.segment(k).mid_y()};
    // Coins take the even segments after coin_segment. One too near the finish is left out and not
    // counted.
    if (record.coin_segment && k > *record.coin_segment && k % 2 == 0 &&
        coins < record.coin_count) {
      if (middle.x < finish_x - 100) found.push_back({true, k, ++coins, middle - point{0, 25}});
    } else if (k == record.gas_segment && middle.x < finish_x - 250) {
      found.push_back({false, k, coins, middle - point{0, 35}});
    }
  }
  std::ranges::stable_partition(found, &pickup_spot::is_coin);
  return found;
}

void lift_over_obstacle(spots& all, const hill_shape& shape, double obstacle_x) {
  for (int under = 1; under <= segment_count; ++under) {
    if (std::abs(shape.marker_x(under) - obstacle_x) > 1) continue;
    for (pickup_spot& spot : all) {
      const int away = std::abs(spot.segment - under);
      // Gas within two segments moves right above the obstacle, while coins rise by 25 down to 10
      // the farther off they lie.
      if (!spot.is_coin && away <= 2) {
        spot.at = {shape.marker_x(under), shape.segment(under).mid_y() - 60};
      } else if (away <= 3) {
        spot.at.y -= 25 - 5 * away;
      }
    }
    return;
  }
}

// The later the island and the more obstacles, the more hills ask for a jump.
bool has_arc(int index, int island, const level_def& level) {
  // With an obstacle chance of 30 the period is 14 on island 2 and 4 on island 4. A period of 0
  // means no arcs and must not reach the remainder below.
  const auto period = static_cast<int>(
      std::floor(5.5 - level.obstacle_chance / 20.0 + std::max(0, 20 - 5 * island)));
  return island > 1 && period != 0 && index % period == 0;
}

void lift_into_arc(spots& all, double amplitude, int island) {
  const double reach = 1 + island / 100.0;
  const auto count = static_cast<double>(all.size());
  int number = 0;
  for (pickup_spot& spot : all) {
    // With three pickups the outer two rise two thirds as far as the middle one.
    const double from_middle = std::abs(++number - count / 2 - 0.5) / count;
    spot.at.y -= reach * (count == 1 ? 60 : (1 - from_middle) * 70 * (1 + amplitude / 10));
  }
}

}  // namespace

spots lay_out_pickups(const hill_record& record, const hill_shape& shape, int index, int island,
                      const level_def& level) {
  spots all = on_the_surface(record, shape, level.length);
  if (record.type == hill_type::normal) {
    if (record.obstacle) {
      lift_over_obstacle(all, shape, record.obstacle->at.x);
    } else if (has_arc(index, island, level)) {
      lift_into_arc(all, record.amplitude, island);
    }
  }
  for (pickup_spot& spot : all) {
    if (record.type == hill_type::jump) {
      const double away = std::abs(spot.segment - 11);
      // At segment 11 with an amplitude of 0.6 the lift is 70, and it shrinks to nothing at
      // segment 3.
      spot.at.y -= (1 - away / 8) * (0.1 + record.amplitude + away / 80) * 100;
    } else if (record.type == hill_type::bridge) {
      // At segment 9 with an amplitude of 0.8 a pickup sinks by 42, and nearer the banks by less.
      spot.at.y += (1 - std::abs(spot.segment - 9) / 8.0 - record.amplitude / 5) * 50;
    }
  }
  return all;
}

}  // namespace zumbelo
