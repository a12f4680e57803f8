/*
 * Gives the player five seconds to carry on with the race for coins or a video. Paying or watching
 * leads to continue_race, which stops the clock before it closes the popup and resumes the race.
 * Closing or running out of time leads through on_close to the game-over popup.
 */
#include "interface/popups/continue_popup.hpp"

namespace zumbelo {
namespace {

constexpr int price = 20;
constexpr milliseconds time_to_decide = 5000ms;

}  // namespace

continue_popup::continue_popup(game_interface& owner, int coins)
    : framed_popup(owner), coins_(coins) {
  new_popup_frame({.title = app.texts().continue_playing,
                   .watch_video = video_offer::continue_race,
                   .coin_amount = placed_number{{-30, 40}, price}});
  new_button({.name = button_kind::continue_race,
              .at = {30, 40},
              .action = [this] { buy(); },
              .on_press = [this] { return is_affordable(); }});

  clock_ = add<countdown_clock>(app, time_to_decide, [this] { time_out(); });
  clock_->y = -20;
  // buy pauses the clock when it opens the shop, so the clock must run again once the shop closes.
  listen<shop_close>([this](const shop_close&) { clock_->pause(false); });
}

void continue_popup::rewarded_video_callback() {
  if (disabled) return;
  app.utils.logEvent("rewarded_video", "watched", "continue_game");
  watch_video->visible = false;
  continue_race();
}

void continue_popup::on_close() {
  clock_->stop();
  ui.new_game_over_popup(coins_);
}

bool continue_popup::is_affordable() const {
  // Exactly 20 coins are enough.
  return app.stats.data.coins >= price;
}

void continue_popup::buy() {
  if (is_affordable()) {
    ui.coin_counter().take_coins(price);
    continue_race();
  } else {
    clock_->pause(true);
    ui.new_shop();
  }
}

void continue_popup::continue_race() {
  clock_->stop();
  close_popup();
  ui.continue_callback();
}

void continue_popup::time_out() {
  clock_->visible = false;
  close_popup(true);
  // Called here so that a timeout also ends in the game-over popup.
  on_close();
}

}  // namespace zumbelo
