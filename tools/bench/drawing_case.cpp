#include <fmt/format.h>

#include "bench/bare_gl.hpp"
#include "bench/cases.hpp"
#include "bench/timing.hpp"
#include "core/scene_names.hpp"
#include "drive/driver.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {
namespace {

constexpr int most_layers = 6;

constexpr std::string_view scenes[]{scene_names::menu, scene_names::game_map,
                                    scene_names::game_factory, scene_names::game_customization};

report_row measure_scene(std::string_view name, bare_layers& layers) {
  driver game(parse_options({}, true));
  game.wait_for_scene();
  if (game.scene() != name && !game.go_to(name)) {
    throw std::runtime_error(fmt::format("there is no scene {}", name));
  }
  game.wait_for_scene();
  game.wait(2s);

  renderer& output = game.platform().renderer();
  const auto draw = [&] {
    output.draw_frame();
    output.present();
  };
  const comparison times = compare(draw, [&] { layers.draw_frame(); });
  return {
      fmt::format("drawing a frame of {}", name),
      fmt::format("{:.1f} layers ({:.2f} ms)", times.ratio() * most_layers, times.measured.count()),
      fmt::format("{} bare layers ({:.2f} ms)", most_layers, times.reference.count()),
      times.ratio() <= 1};
}

}  // namespace

void drawing_case(report& rows) {
  bare_layers layers(most_layers);
  for (const std::string_view name : scenes) rows.push_back(measure_scene(name, layers));
}

}  // namespace zumbelo
