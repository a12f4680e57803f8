#include <algorithm>

#include "bench/cases.hpp"
#include "bench/shown_game.hpp"
#include "bench/timing.hpp"
#include "bench/yardstick.hpp"
#include "levels/autopilot.hpp"
#include "race/race.hpp"
#include "race/race_scene.hpp"

namespace zumbelo {
namespace {

// The race is played the same way each time, frame for frame, so each frame is timed as often and
// its shortest time kept: a frame that the machine's other work slowed once is not slowed thrice.
constexpr int plays = 3;

// The targets, set in milliseconds on an idle machine, as the bare physics passes that took as long
// there (0.1 ms each).
constexpr double median_passes = 3;
constexpr double longest_passes = 40;
constexpr double hill_passes = 20;
constexpr double passes_a_second_of_play = 100;

enum class frame_kind { plain, builds_hill, saves_coin, ends_level };

/// The game's own work in each frame of a race, everything but OpenGL's drawing, with a bare
/// physics pass timed after each frame.
struct frame_times {
  std::vector<milliseconds> own;
  std::vector<frame_kind> kinds;
  std::vector<milliseconds> passes;
};

double built_up_to(driver& game) {
  const auto& scene = dynamic_cast<race_scene&>(*game.platform().scenes().current());
  return scene.current_race()->track().hills().back()->shape.end_x();
}

/// After a first pass, so that the drawing in between leaves no trace in the figure, which is then
/// the one the targets were set with.
milliseconds time_of_warm_pass() {
  bare_physics_pass();
  return time_of(bare_physics_pass);
}

frame_kind kind_of(bool saved, bool ends_level, bool builds_hill) {
  // The frame that marks the level done also opens the popup that says so.
  if (ends_level) return frame_kind::ends_level;
  if (saved) return frame_kind::saves_coin;
  return builds_hill ? frame_kind::builds_hill : frame_kind::plain;
}

/// In a game of its own, whose random numbers start as in the others.
frame_times time_last_level(int island) {
  shown_game game;
  game.visit(scene_names::game_racing, island, levels_per_island);
  renderer& output = game.platform().renderer();
  const int& coins = game.game().stats.data.coins;
  const auto& levels = game.game().stats.data.islands[island].levels;

  frame_times times;
  game.around_frame = [&](const job& run_frame) {
    const auto before = std::tuple{coins, levels};
    const double track_end = built_up_to(game);
    times.own.push_back(time_of([&] {
      run_frame();
      output.record_frame();
    }));
    output.submit_frame();
    output.present();
    times.kinds.push_back(kind_of(before != std::tuple{coins, levels},
                                  std::get<1>(before) != levels, track_end != built_up_to(game)));
    times.passes.push_back(time_of_warm_pass());
  };
  run_autopilot(game);
  game.around_frame = {};
  return times;
}

/// Frame by frame, the shortest of several plays; the passes of all of them.
frame_times shortest_of(const std::function<frame_times()>& play) {
  frame_times shortest = play();
  for (int again = 1; again < plays; ++again) {
    const frame_times next = play();
    if (next.kinds != shortest.kinds) throw std::runtime_error("the race went otherwise again");
    std::ranges::transform(shortest.own, next.own, shortest.own.begin(),
                           [](milliseconds a, milliseconds b) { return std::min(a, b); });
    shortest.passes.insert(shortest.passes.end(), next.passes.begin(), next.passes.end());
  }
  return shortest;
}

milliseconds longest_of(const frame_times& times, frame_kind kind) {
  milliseconds longest{};
  for (std::size_t i = 0; i < times.own.size(); ++i) {
    if (times.kinds[i] == kind) longest = std::max(longest, times.own[i]);
  }
  return longest;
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

struct undrawn_play {
  milliseconds played;
  frame_times times;
};

// Each frame is timed with the driving before it, so that the laps add up to the whole race.
undrawn_play play_undrawn(int island) {
  driver game(as_a_window_runs());
  enter_last_level(game, island);
  undrawn_play result;
  milliseconds lap_start = time_so_far();
  game.around_frame = [&](const job& run_frame) {
    run_frame();
    result.times.own.push_back(time_so_far() - lap_start);
    result.times.kinds.push_back(frame_kind::plain);
    result.times.passes.push_back(time_of_warm_pass());
    lap_start = time_so_far();
  };
  result.played = run_autopilot(game).time;
  return result;
}

report_row under(std::string what, milliseconds measured, double passes, milliseconds pass) {
  return {std::move(what), fmt::format("{:.2f} ms", measured.count()),
          fmt::format("under {:.0f} bare passes ({:.2f} ms)", passes, (passes * pass).count()),
          measured < passes * pass};
}

}  // namespace

void race_case(report& rows) {
  const int island = busiest_island();
  const frame_times times = shortest_of([&] { return time_last_level(island); });
  const milliseconds pass = median(times.passes);
  rows.push_back(under(
      fmt::format("own work for a race frame on level {}-{}, median", island, levels_per_island),
      median(times.own), median_passes, pass));
  rows.push_back(
      under("  the longest", longest_of(times, frame_kind::plain), longest_passes, pass));
  rows.push_back(under("  the longest that builds a hill",
                       longest_of(times, frame_kind::builds_hill), hill_passes, pass));
  rows.push_back(under("  the longest that saves a coin", longest_of(times, frame_kind::saves_coin),
                       longest_passes, pass));
  rows.push_back(under("  the one that ends the level and opens its popup",
                       longest_of(times, frame_kind::ends_level), longest_passes, pass));

  milliseconds played{};
  const frame_times undrawn = shortest_of([&] {
    undrawn_play play = play_undrawn(island);
    played = play.played;
    return std::move(play.times);
  });
  milliseconds taken{};
  for (const milliseconds frame : undrawn.own) taken += frame;
  const double speed = played / taken;
  const milliseconds undrawn_pass = median(undrawn.passes);
  const double most_passes = taken / undrawn_pass / (played / 1s);
  rows.push_back({"a race without drawing", fmt::format("{:.0f} times real time", speed),
                  fmt::format("a second of play in under {:.0f} bare passes ({:.0f} now)",
                              passes_a_second_of_play, most_passes),
                  most_passes < passes_a_second_of_play});
}

}  // namespace zumbelo
