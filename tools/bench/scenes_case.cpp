#include "bench/cases.hpp"
#include "bench/shown_game.hpp"
#include "bench/timing.hpp"
#include "core/scene_names.hpp"

namespace zumbelo {
namespace {

constexpr milliseconds scenes_target = 100ms;

/// From the change of scene to the end of its first frame, so that decoding pictures counts.
milliseconds time_building(shown_game& game, std::string_view name) {
  game.visit(name == scene_names::menu ? scene_names::game_map : scene_names::menu, island_count,
             levels_per_island);
  return time_of([&] {
    game.go_to(name);
    game.step();
    game.draw();
  });
}

}  // namespace

void scenes_case(report& rows) {
  shown_game game;
  for (const auto name : {scene_names::menu, scene_names::game_map, scene_names::game_racing,
                          scene_names::game_factory, scene_names::game_customization}) {
    std::vector<milliseconds> times(5);
    for (milliseconds& time : times) time = time_building(game, name);
    rows.push_back({fmt::format("building {}", name),
                    fmt::format("{:.0f} ms", median(times).count()), "under 100 ms",
                    median(times) < scenes_target});
  }
}

}  // namespace zumbelo
