/*
 * Carries a scene from creation, where stats and particles are made ready before the content is
 * built, to hiding, where the root is destroyed in the phase its habits name.
 */
#include "core/game_scene.hpp"

#include "core/context.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {

game_scene::game_scene(context& owner, scene_id id, scene_habits habits)
    : game_scene(owner, scene_name(id), habits) {}

game_scene::game_scene(context& owner, std::string_view name, scene_habits habits)
    : scene(owner.platform), game(owner), name_(name), habits_(habits) {}

void game_scene::create() {
  game.stats.catch_up();
  if (habits_.particles) platform.particles().wake_up();
  build();
  if (habits_.logs_screen) game.utils.logScreen(name_);
}

void game_scene::hide(scene_phase phase) {
  if (phase == scene_phase::will && habits_.particles) platform.particles().clean_up();
  if (phase == habits_.root_ends) destroy_root();
  if (phase == scene_phase::did) platform.scenes().remove(name_);
}

void game_scene::destroy_root() {
  // The member is emptied before the call, so a repeated or nested call finds null and does
  // nothing.
  if (const auto root = std::exchange(root_, nullptr)) root->destroy();
}

}  // namespace zumbelo
