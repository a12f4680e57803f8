/*
 * Compares the cost of drawing the game's frames with that of a fixed stack of blended full-screen
 * layers. One game goes through all the scenes; the first four get a row each, while the races are
 * measured on every island and only the costliest, relative to its layers, is reported.
 */
#include <algorithm>

#include "bench/bare_gl.hpp"
#include "bench/cases.hpp"
#include "bench/shown_game.hpp"
#include "bench/timing.hpp"
#include "core/scene_names.hpp"

namespace zumbelo {
namespace {

constexpr int most_layers = 6;

report_row row_for(std::string_view what, const comparison& times) {
  // A ratio of 0.5 reads as 3.0 layers; the target is met up to 6.0.
  return {
      fmt::format("drawing a frame of {}", what),
      fmt::format("{:.1f} layers ({:.2f} ms)", times.ratio() * most_layers, times.measured.count()),
      fmt::format("{} bare layers ({:.2f} ms)", most_layers, times.reference.count()),
      times.ratio() <= 1};
}

}  // namespace

void drawing_case(report& rows) {
  bare_layers layers(most_layers);
  shown_game game;
  const auto measure = [&] { return compare([&] { game.draw(); }, [&] { layers.draw_frame(); }); };

  for (const auto name : {scene_names::menu, scene_names::game_map, scene_names::game_factory,
                          scene_names::game_customization}) {
    game.visit(name);
    rows.push_back(row_for(name, measure()));
  }

  std::vector<comparison> islands;
  for (int island = 1; island <= island_count; ++island) {
    game.visit(scene_names::game_racing, island, levels_per_island);
    // The touch is held through the measurement's four-second lead-in and released before
    // measuring.
    game.touch(touch_phase::began, {400, 150});
    game.wait(4s);
    game.touch(touch_phase::ended, {400, 150});
    islands.push_back(measure());
  }
  const auto busiest = std::ranges::max_element(islands, {}, &comparison::ratio);
  rows.push_back(
      row_for(fmt::format("the race on island {}", busiest - islands.begin() + 1), *busiest));
}

}  // namespace zumbelo
