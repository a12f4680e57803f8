/*
 * Builds the map as the scene's root, asks for a rating and starts notifications once shown, and
 * passes the back button to the map's interface.
 */
#include "interface/map/map_scene.hpp"

#include "interface/map/world_map.hpp"

namespace zumbelo {

void map_scene::build() {
  map_ = make_root<world_map>(game_);
}

void map_scene::show(scene_phase phase) {
  if (phase != scene_phase::did) return;
  // The flag is tested first, so once it is set rateDialog is not called again.
  if (!game.notifications_init_blocked && game.utils.rateDialog()) {
    game.notifications_init_blocked = true;
  }
  if (game.tarvik_settings.push_notifications) game_.lib_notification.init();
}

void map_scene::onBackButtonPressed() {
  map_->interface->go_back(button_kind::home);
}

}  // namespace zumbelo
