/*
 * Shows the coins picked up so far and the ways out of a pause.
 */
#include "interface/popups/pause_popup.hpp"

namespace zumbelo {

pause_popup::pause_popup(game_interface& owner) : framed_popup(owner) {
  new_popup_frame({.title = app.texts().game_paused,
                   .coin_amount = placed_number{{0, -8}, ui.picked_coin_counter()->count()}});
  add_map_button({-47.5, 48});
  add_repeat_button({0, 48});
  // Repeats what the close button does. close_popup alone would not call on_close, and so not
  // pause_callback.
  const auto play = new_button({.name = button_kind::play, .at = {47.5, 48}, .action = [this] {
                                  close_popup();
                                  on_close();
                                }});
  swing(*play->glow, {.time = 1500ms, .alpha = 1});
}

}  // namespace zumbelo
