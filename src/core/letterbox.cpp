#include "core/letterbox.hpp"

#include "core/context.hpp"
#include "platform/display/group.hpp"

namespace zumbelo {

void add_letterbox(context& game) {
  // The content is landscape, so the design area's long side lies across.
  const settings& build = game.tarvik_settings;
  const auto area =
      bounds::around(content_centre, {build.design_game_height, build.design_game_width});
  screen& display = game.platform.screen();
  display.clamp_origin({area.left, area.top});

  const bounds& all = display.actual();
  for (const bounds& bar : {bounds{all.left, all.top, area.left, all.bottom},
                            bounds{area.right, all.top, all.right, all.bottom},
                            bounds{all.left, area.bottom, all.right, all.bottom},
                            bounds{all.left, all.top, all.right, area.top}}) {
    // A screen exactly as large as the area must not get a bar from a rounding error.
    if (std::min(bar.width(), bar.height()) < 1e-6) continue;
    game.platform.stage().add_rectangle(bar.size(), black, bar.centre());
  }
}

}  // namespace zumbelo
