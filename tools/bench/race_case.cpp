#include <algorithm>

#include "bench/cases.hpp"
#include "bench/shown_game.hpp"
#include "bench/timing.hpp"
#include "levels/autopilot.hpp"
#include "race/race.hpp"
#include "race/race_scene.hpp"

namespace zumbelo {
namespace {

/// The game's own work in each frame of a race: everything but OpenGL's drawing.
struct frame_times {
  std::vector<milliseconds> all;
  milliseconds longest{};
  milliseconds longest_with_hill{};
  milliseconds longest_with_save{};
  milliseconds level_end{};
};

double built_up_to(driver& game) {
  const auto& scene = dynamic_cast<race_scene&>(*game.platform().scenes().current());
  return scene.current_race()->track().hills().back()->shape.end_x();
}

frame_times time_last_level(shown_game& game, int island) {
  game.visit(scene_names::game_racing, island, levels_per_island);
  renderer& output = game.platform().renderer();
  const int& coins = game.game().stats.data.coins;
  const auto& levels = game.game().stats.data.islands[island].levels;

  frame_times times;
  game.around_frame = [&](const job& run_frame) {
    const auto before = std::tuple{coins, levels};
    const double track_end = built_up_to(game);
    const milliseconds time = time_of([&] {
      run_frame();
      output.record_frame();
    });
    output.submit_frame();
    output.present();

    times.all.push_back(time);
    const bool saved = before != std::tuple{coins, levels};
    // The frame that marks the level done also opens the popup that says so.
    const bool ends_level = std::get<1>(before) != levels;
    milliseconds& longest = ends_level ? times.level_end
                            : saved    ? times.longest_with_save
                                       : times.longest;
    longest = std::max(longest, time);
    if (!saved && track_end != built_up_to(game)) {
      times.longest_with_hill = std::max(times.longest_with_hill, time);
    }
  };
  run_autopilot(game);
  game.around_frame = {};
  return times;
}

void enter_last_level(driver& game, int island) {
  game.wait_for_scene();
  game.game().island_id = island;
  game.game().level_id = levels_per_island;
  game.go_to(scene_names::game_racing);
  game.wait_for_scene();
}

/// By the work of a frame; the last level of an island has the most on it.
int busiest_island() {
  driver game(as_a_window_runs());
  std::pair<milliseconds, int> busiest;
  for (int island = 1; island <= island_count; ++island) {
    enter_last_level(game, island);
    std::vector<milliseconds> times;
    game.around_frame = [&](const job& run_frame) { times.push_back(time_of(run_frame)); };
    run_autopilot(game);
    game.around_frame = {};
    busiest = std::max(busiest, {median(times), island});
  }
  return busiest.second;
}

double times_real_time(int island) {
  driver game(as_a_window_runs());
  enter_last_level(game, island);
  milliseconds played{};
  const milliseconds taken = time_of([&] { played = run_autopilot(game).time; });
  return played / taken;
}

report_row under(std::string what, milliseconds measured, milliseconds limit) {
  return {std::move(what), fmt::format("{:.2f} ms", measured.count()),
          fmt::format("under {} ms", limit.count()), measured < limit};
}

}  // namespace

void race_case(report& rows) {
  const int island = busiest_island();
  shown_game game;
  const frame_times times = time_last_level(game, island);
  rows.push_back(under(
      fmt::format("own work for a race frame on level {}-{}, median", island, levels_per_island),
      median(times.all), 0.3ms));
  rows.push_back(under("  the longest", times.longest, 4ms));
  rows.push_back(under("  the longest that builds a hill", times.longest_with_hill, 2ms));
  rows.push_back(under("  the longest that saves a coin", times.longest_with_save, 4ms));
  rows.push_back(under("  the one that ends the level and opens its popup", times.level_end, 4ms));

  const double speed = times_real_time(island);
  rows.push_back({"a race without drawing", fmt::format("{:.0f} times real time", speed),
                  "100 times or more", speed >= 100});
}

}  // namespace zumbelo
