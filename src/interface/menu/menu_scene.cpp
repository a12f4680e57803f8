/*
 * Puts up the title screen and ties it to the phases of the scene. The privacy notice starts
 * before the scene is shown, unless the settings hide it, and is destroyed when hiding begins; the
 * play button starts bouncing once the scene is shown. The back button goes to the popups first
 * and asks about leaving only if they did not use it.
 */
#include "interface/menu/menu_scene.hpp"

#include "interface/menu/title_screen.hpp"
#include "interface/popups/popup_stack.hpp"
#include "platform/device/alerts.hpp"

namespace zumbelo {

menu_scene::menu_scene(game_context& owner)
    : game_scene(owner, scene_id::menu,
                 {.particles = false, .logs_screen = false, .root_ends = scene_phase::did}),
      game_(owner) {}

void menu_scene::build() {
  game.sounds.stop(1, true);
  title_ = make_root<title_screen>(game_);
}

void menu_scene::show(scene_phase phase) {
  if (phase == scene_phase::will) {
    if (!game.tarvik_settings.hide_gdpr_notice) game_.lib_gdpr_notice.init();
    return;
  }
  title_->button_game_bounce();
  game.utils.logScreen(name());
}

void menu_scene::hide(scene_phase phase) {
  if (phase == scene_phase::will) game_.lib_gdpr_notice.destroy();
  game_scene::hide(phase);
}

void menu_scene::onBackButtonPressed() {
  if (!title_->interface->popups().go_back()) ask_to_exit();
}

void menu_scene::ask_to_exit() {
  const language_table& texts = game.texts();
  platform.alerts().show(
      *this, {texts.native_confirm, texts.native_do_exit, {texts.native_yes, texts.native_no}},
      [this](std::optional<int> button) {
        // An empty answer never equals 1, so a dialog closed without a choice does not exit.
        if (button == 1) platform.request_exit();
      });
}

}  // namespace zumbelo
