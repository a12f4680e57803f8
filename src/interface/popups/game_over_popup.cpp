/*
 * Logs the lost race and builds its box. The close button runs the same on_map step as the map
 * button, so both ways out can show the ad.
 */
#include "interface/popups/game_over_popup.hpp"

#include "core/scene_names.hpp"

namespace zumbelo {

game_over_popup::game_over_popup(game_interface& owner, int coins) : framed_popup(owner) {
  app.utils.logEvent("game_progress", "game_over", app.level_label());
  new_popup_frame({.title = app.texts().game_over, .coins = placed_number{{0, -12}, coins}});
  add_map_button({-27.5, 48});
  add_repeat_button({27.5, 48});
}

void game_over_popup::on_close() {
  on_map();
  ui.leave_for(scene_id::game_map);
}

void game_over_popup::on_map() {
  // The flag is raised only when the ad call returns true.
  if (app.lib_ads.show_interstitial("change_scene")) app.notifications_init_blocked = true;
}

}  // namespace zumbelo
