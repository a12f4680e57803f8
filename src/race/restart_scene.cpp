#include "race/restart_scene.hpp"

#include "core/context.hpp"
#include "platform/display/figures.hpp"

namespace zumbelo {

void restart_scene::build() {
  add_rectangle(game.edges().size(), {0.9, 0.9, 1}, content_centre);
}

void restart_scene::show(scene_phase phase) {
  if (phase != scene_phase::did) return;
  // Back to whichever scene it came from, by the name that the scene manager keeps.
  timer = after(100ms, [this] {
    platform.scenes().go_to(std::string(platform.scenes().previous_name()), game.effect_next,
                            500ms);
  });
}

}  // namespace zumbelo
