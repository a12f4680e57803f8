#pragma once

#include "levels/autopilot.hpp"
#include "platform/device/files.hpp"

namespace zumbelo {

/// One run of the autopilot through one level, on the smallest tank.
struct trial {
  int island = 1;
  int level = 1;
  int car = 1;
  int engine = 1;
  driving_style style = driving_style::careful;
  /// Of the driver's slips, and of what the race draws anew on every play.
  std::uint64_t seed = 1;
};

/// All four cars, each with the weakest and the strongest engine (a child's with the weakest only),
/// and each on a seed of its own.
std::vector<trial> trials_of(int island, int level, driving_style style, std::uint64_t round);

/// Plays it in a newly installed game, so that no run depends on the one before.
race_result run_trial(const trial& run,
                      const std::string& resource_directory = resources_beside_program());

/// Speeds up this process's trials: every save waits for the disk, unless it goes to memory.
void keep_scratch_in_memory();

/// "level_3_12, car 2, engine 4, seed 9: ended at x 3120 with 0 % fuel"
std::string describe(const trial& run, const race_result& result);

}  // namespace zumbelo
