/*
 * Offers one locked item and sells it when the tick is pressed and the coins suffice. The price is
 * kept twice, in the saved price list and in the item itself, and a purchase clears both.
 */
#include "interface/popups/unlock_popup.hpp"

#include "interface/popups/item_preview.hpp"
#include "interface/reward_bursts.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {

unlock_popup::unlock_popup(game_interface& owner, unlock_request request)
    : framed_popup(owner), request_(std::move(request)) {
  new_popup_frame({.title = app.texts().item_locked,
                   .coin_amount = placed_number{{32, -8}, request_.obj->price}});
  new_button({.name = button_kind::tick,
              .at = {0, 48},
              .action = [this] { buy(); },
              .on_press = [this] { return sparkle_if_affordable(); }});
  add_item_preview(app, *this, request_, {80, 60})->set_position({-50.25, -11});

  listen<shop_close>([this](const shop_close&) {
    // An item whose listed price became 0 while the shop was open has nothing left to sell.
    if (listed_price() == 0) close_popup();
  });
}

// Returns a reference into the price list, because `buy` writes through it.
int& unlock_popup::listed_price() const {
  return app.stats.data.prices.of(request_.name, request_.id);
}

bool unlock_popup::is_affordable() const {
  return app.stats.data.coins >= request_.obj->price;
}

bool unlock_popup::sparkle_if_affordable() {
  // False also tells the button not to click.
  if (!is_affordable()) return false;
  platform.particles().start_emitter(reward_burst::item_unlocked);
  app.sounds.play_sound(sound_id::sparkle);
  return true;
}

void unlock_popup::buy() {
  locked_item& item = *request_.obj;
  if (!is_affordable()) {
    ui.new_out_of_coins_popup(item.price);
    return;
  }
  // First, so that the save which takes the coins also holds what they bought.
  listed_price() = 0;
  // Must precede `set_price(0)`, or the coins taken would be 0.
  ui.coin_counter().take_coins(item.price);
  item.set_price(0);

  app.utils.logEvent("shopping", "unlock",
                     fmt::format("{}{}", to_string(request_.name), request_.id));
  close_popup();
  if (request_.callback) request_.callback();
}

}  // namespace zumbelo
