#include "bench/cases.hpp"
#include "bench/shown_game.hpp"
#include "bench/timing.hpp"
#include "bench/yardstick.hpp"
#include "core/scene_names.hpp"

namespace zumbelo {
namespace {

constexpr int builds_per_scene = 5;
// What a bare loading decoded and handed over in the 100 ms that a scene may take, on an idle
// machine.
constexpr double megabytes_in_target = 60;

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
  bare_loading loading(megabytes_in_target);
  for (const auto name : {scene_names::menu, scene_names::game_map, scene_names::game_racing,
                          scene_names::game_factory, scene_names::game_customization}) {
    std::vector<milliseconds> times;
    std::vector<milliseconds> limits;
    for (int round = 0; round < builds_per_scene; ++round) {
      times.push_back(time_building(game, name));
      limits.push_back(time_of([&] { loading.run(); }));
    }
    rows.push_back({fmt::format("building {}", name),
                    fmt::format("{:.0f} ms", median(times).count()),
                    fmt::format("under a bare loading of {:.0f} MB ({:.0f} ms)",
                                loading.megabytes(), median(limits).count()),
                    median(times) < median(limits)});
  }
}

}  // namespace zumbelo
