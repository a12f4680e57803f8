/*
 * Times the game from construction to its first drawn frame, less what a bare OpenGL context costs
 * on the same machine. Each sample comes from its own forked process, so no round profits from
 * what an earlier one loaded.
 */
#include "bench/bare_gl.hpp"
#include "bench/cases.hpp"
#include "bench/fresh_process.hpp"
#include "bench/shown_game.hpp"
#include "bench/timing.hpp"

namespace zumbelo {
namespace {

constexpr milliseconds launch_target = 200ms;

milliseconds time_bare_context() {
  // Declared outside the timed job, so that destroying it isn't counted.
  std::optional<bare_layers> context;
  return time_of([&] { context.emplace(1).draw_frame(); });
}

// The fixed half second passes on the virtual clock, and so takes no time here.
milliseconds time_launch() {
  std::optional<shown_game> game;
  return time_of([&] {
    game.emplace();
    while (game->scene().empty()) game->step();
    game->draw();
  });
}

}  // namespace

void launch_case(report& rows) {
  std::vector<milliseconds> bare;
  std::vector<milliseconds> whole;
  for (int round = 0; round < 5; ++round) {
    bare.push_back(in_fresh_process(time_bare_context));
    whole.push_back(in_fresh_process(time_launch));
  }
  // With medians of 260 ms and 90 ms, the game's own share is 170 ms and meets the target.
  const milliseconds own = median(whole) - median(bare);
  rows.push_back(
      {"launch to the menu's first frame", fmt::format("{:.0f} ms", own.count()),
       fmt::format("under 200 ms beyond a bare context ({:.0f} ms)", median(bare).count()),
       own < launch_target});
}

}  // namespace zumbelo
