#pragma once

#include <cstdint>

#include "drive/driver.hpp"

namespace zumbelo {

enum class driving_style {
  /// Holds the gas, and jumps before a gap, under a high fuel can and when stuck.
  careful,
  /// The same, but starts late, lifts the gas now and then, and jumps up to 150 ms off.
  sloppy,
  /// Never jumps.
  gas_alone,
  /// Holds the gas from the start to the finish and taps jump only before a gap, never for a can.
  child,
  /// The same, but taps up to 150 ms off and lets go of the gas for up to a second now and then.
  sloppy_child,
};

struct race_result {
  bool finished = false;
  int coins = 0;
  milliseconds time{};
  /// Where on the track the run ended, and the share of the tank that was left.
  double x = 0;
  double fuel = 0;
  double lowest_fuel = 1;
};

/// Plays the race that is on the screen, through touches only, until it is finished or has failed,
/// and lifts its fingers. The seed decides a sloppy driver's slips. Throws when there is no race.
race_result run_autopilot(driver& game, driving_style style = driving_style::careful,
                          std::uint64_t seed = 1);

}  // namespace zumbelo
