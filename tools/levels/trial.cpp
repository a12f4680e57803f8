/*
 * Lists the runs that put a level to the test and plays them one at a time. A trial holds all that
 * tells one run from another, so `run_trial` can set up a new game from it, enter the race and
 * leave the rest to the autopilot.
 */
#include "levels/trial.hpp"

#include <unistd.h>

#include <cstdlib>

#include "core/scene_names.hpp"
#include "platform/random_source.hpp"
#include "race/levels/level_file.hpp"

namespace zumbelo {

std::vector<trial> trials_of(int island, int level, driving_style style, std::uint64_t round) {
  // Round 1000 of level 3-12 gives (100,000 + 3) * 100 + 12 = 10,000,312. The same arguments thus
  // give the same trials again, and other rounds or levels other ones. The style has no part in
  // it.
  random_source seeds((round * 100 + island) * 100 + level);
  // A child plays the car it was given, as it came.
  const bool is_child = style == driving_style::child || style == driving_style::sloppy_child;
  std::vector<trial> trials;
  // With four cars this makes four trials for a child and eight for the other styles.
  for (const int engine : is_child ? std::vector{1} : std::vector{1, upgrade_count}) {
    for (int car = 1; car <= car_count; ++car) {
      trials.push_back({island, level, car, engine, style, seeds.next()});
    }
  }
  return trials;
}

race_result run_trial(const trial& run, const std::string& resource_directory) {
  launch_options options = parse_options({}, true);
  options.device.resource_directory = resource_directory;
  // One seed serves both the game's own luck and the driver's slips.
  options.device.seed = run.seed;
  driver player(options);
  player.wait_for_scene();

  game_context& game = player.game();
  // Car, engine and level have to be in place before the scene changes, as the race starts from
  // them.
  game.stats.data.selected_car = run.car;
  game.stats.data.cars[run.car].engine = run.engine;
  game.island_id = run.island;
  game.level_id = run.level;
  // Without the cross-fade, for which the screen would have to be drawn.
  player.platform().scenes().go_to(scene_names::game_racing);
  return run_autopilot(player, run.style, run.seed);
}

void keep_scratch_in_memory() {
  // The last 0 leaves a TMPDIR that is already set as it is.
  if (::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 0);
}

std::string describe(const trial& run, const race_result& result) {
  return fmt::format("{}, car {}, engine {}, seed {}: ended at x {:.0f} with {:.0f} % fuel",
                     level_file_name(run.island, run.level), run.car, run.engine, run.seed,
                     result.x, 100 * result.fuel);
}

}  // namespace zumbelo
