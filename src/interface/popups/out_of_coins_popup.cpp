/*
 * Offers the map as the place to earn coins, from a button and from the text beside it. It looks
 * again at the coins whenever the shop closes.
 */
#include "interface/popups/out_of_coins_popup.hpp"

#include "interface/popups/popup_stack.hpp"

namespace zumbelo {

out_of_coins_popup::out_of_coins_popup(game_interface& owner, int price) : framed_popup(owner) {
  new_popup_frame({.title = app.texts().out_of_coins});
  const auto button_map = add_map_button({-60, 10});
  const auto link = add_label(*this, app.texts().earn_coins,
                              {.at = {-29, 10}, .max_width = 110, .left_aligned = true});
  link->on_touch([button_map](const touch_event&) {
    button_map->press();
    return true;
  });

  listen<shop_close>([this, price](const shop_close&) {
    // close_popup does not run on_close, so the popup underneath stays open for the purchase.
    if (app.stats.data.coins >= price || !app.tarvik_settings.lockedItems) close_popup();
  });
}

// Reached from the close button, this gives up the purchase too. The lower popup is hidden at once
// and closed silently, so only one closing sound plays.
void out_of_coins_popup::on_close() {
  popup* const offer = ui.popups().bottom();
  if (offer == this) return;
  offer->visible = false;
  offer->close_popup(true);
}

}  // namespace zumbelo
