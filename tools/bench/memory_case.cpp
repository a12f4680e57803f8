/*
 * Checks how much memory the game takes at its peak and whether it grows when scenes are visited
 * again and again. The figures come from the kernel's account of the running process, so each
 * scenario runs in a forked child and hands back only its result. The peaks are reported less that
 * of a bare OpenGL context.
 */
#include <cmath>
#include <fstream>

#include "bench/bare_gl.hpp"
#include "bench/cases.hpp"
#include "bench/fresh_process.hpp"
#include "bench/shown_game.hpp"
#include "core/scene_names.hpp"

namespace zumbelo {
namespace {

constexpr int rounds = 50;

/// "VmRSS:" is the memory in use now, "VmHWM:" the most that ever was.
double megabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  // Skips word by word to the key, which the number in kB follows. A key that isn't found leaves
  // the result at 0.
  for (std::string word; status >> word && word != key;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

double bare_peak() {
  bare_layers context(1);
  context.draw_frame();
  return megabytes("VmHWM:");
}

// Draws once a second while the touch is held, so that what the race shows along the way is in the
// figure too.
void drive_for(shown_game& game, int seconds) {
  game.touch(touch_phase::began, {400, 150});
  for (int i = 0; i < seconds; ++i) {
    game.wait(1s);
    game.draw();
  }
  game.touch(touch_phase::ended, {400, 150});
}

void walk_through_garage(shown_game& game) {
  for (int room = 1; room < 6; ++room) {
    for (const screen_node& node : game.tree()) {
      // The image alone doesn't tell the side; only a button right of the middle is tapped.
      if (node.image.ends_with("button_next.png") && node.centre().x > content_centre.x) {
        game.tap(node.centre());
      }
    }
    game.wait(6s);
    game.draw();
  }
}

double tour_peak() {
  shown_game game;
  for (const auto name :
       {scene_names::game_map, scene_names::game_factory, scene_names::game_customization}) {
    game.visit(name);
  }
  walk_through_garage(game);
  for (int island = 1; island <= island_count; ++island) {
    // Puts the map between two races, so that none is entered straight from another.
    game.visit(scene_names::game_map);
    game.visit(scene_names::game_racing, island, levels_per_island);
    drive_for(game, 6);
  }
  game.visit(scene_names::game_restart);
  return megabytes("VmHWM:");
}

/// As a child comes to play: the title, the map, then a race, with its most crowded level.
double race_peak() {
  shown_game game;
  game.visit(scene_names::game_map);
  game.visit(scene_names::game_racing, island_count, levels_per_island);
  drive_for(game, 20);
  return megabytes("VmHWM:");
}

// Crosses the pipe as raw bytes, so it must stay trivially copyable; the counts are therefore
// compared in the child.
struct growth {
  bool same_counts;
  double first_megabytes;
  double last_megabytes;
};

growth growth_over_rounds() {
  shown_game game;
  live_counts first;
  growth found{};
  for (int round = 1; round <= rounds; ++round) {
    game.visit(scene_names::game_map);
    game.visit(scene_names::game_racing);
    drive_for(game, 2);
    for (const auto name :
         {scene_names::game_factory, scene_names::game_customization, scene_names::menu}) {
      game.visit(name);
    }
    // The first round is the baseline, as it includes what is loaded only once. Both readings
    // follow a visit to the menu, so they compare the same state.
    if (round > 1) continue;
    first = game.counts();
    found.first_megabytes = megabytes("VmRSS:");
  }
  found.same_counts = game.counts() == first;
  found.last_megabytes = megabytes("VmRSS:");
  return found;
}

}  // namespace

void memory_case(report& rows) {
  // A process's peak never falls, so measuring two scenarios in one process would let the larger
  // hide the smaller.
  const double bare = in_fresh_process(bare_peak);
  const double own = in_fresh_process(tour_peak) - bare;
  rows.push_back({"peak memory over a tour of all scenes", fmt::format("{:.0f} MB", own),
                  fmt::format("under 100 MB beyond a bare context ({:.0f} MB)", bare), own < 100});
  const double in_play = in_fresh_process(race_peak) - bare;
  rows.push_back({"peak memory in a race", fmt::format("{:.0f} MB", in_play),
                  "under 55 MB beyond a bare context", in_play < 55});

  const growth found = in_fresh_process(growth_over_rounds);
  // From 200 MB to 208 MB is +4.0 % and passes; a fall of more than 5 % misses as a rise does.
  const double percent = (found.last_megabytes / found.first_megabytes - 1) * 100;
  rows.push_back(
      {fmt::format("after {} rounds of every scene", rounds),
       fmt::format("{} counts, memory {:+.1f} %", found.same_counts ? "same" : "other", percent),
       "same counts, memory within 5 %", found.same_counts && std::abs(percent) <= 5});
}

}  // namespace zumbelo
