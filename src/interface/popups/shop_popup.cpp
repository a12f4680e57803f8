/*
 * Builds the shop panel around one box that gives free coins for watching a video. The constructor
 * draws the board, works out from the session what the next video pays, and shows or hides the box
 * by a setting. A press runs through a bounce to `lib_ads`; the reward callback then pays, saves
 * the session and sets the next amount. One readiness flag both greys the box and gates presses.
 */
#include "interface/popups/shop_popup.hpp"

#include "platform/time/event_bus.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

constexpr const char* hook_name = "shop_video";
constexpr int first_video_coins = 10;
constexpr int further_video_coins = 5;
constexpr std::chrono::seconds reward_window = 24h;
constexpr point board_centre{0, 13};

/// The window counts in both directions, so a clock that was set back does not hold it open.
int next_video_coins(const session_data& session, std::int64_t now) {
  const auto& last = session.last_video_time;
  // Both bounds are strict: a video 3600 s ago is inside the window of 86400 s, one exactly 86400
  // s ago is not, and neither is a stamp two days ahead.
  const bool in_window =
      last && *last > now - reward_window.count() && *last < now + reward_window.count();
  // Inside the window the stored amount is paid, or 5 if none is stored; outside it, or before any
  // video, 10.
  return in_window ? session.video_reward_amount.value_or(further_video_coins) : first_video_coins;
}

}  // namespace

shop_popup::shop_popup(game_interface& owner) : popup(owner) {
  add_background();
  add_ui_image(*this, "store_bg_box", {473, 298}, board_centre);
  add_ui_image(*this, "store_sign", {183, 76}, board_centre + point{-4, -150});
  add_close_button(board_centre + point{197, -126}, 1);
  add_video_box();

  // The box is built even when the setting hides it, so the members that later calls dereference
  // are set either way.
  box_->visible = app.tarvik_settings.enable_rewarded_video;
  if (box_->visible) {
    listen<rewarded_video_event>([this](const rewarded_video_event& video) {
      if (video.action == rewarded_video_action::preload) update_video_button_state();
    });
  }

  open_with({.time = fade_time, .scale = 0.75, .alpha = 0, .ease = easing::in_sine});
  update_video_button_state();
  app.sounds.play_sound(sound_id::show_popup);
  ui.show_coin_counter(true);
}

void shop_popup::rewarded_video_callback() {
  app.utils.logEvent("rewarded_video", "watched", "shop");
  // Only the 10-coin video stamps the time, so the window runs from it and the 5-coin videos that
  // follow do not prolong it.
  if (video_increase_ == first_video_coins) app.session.last_video_time = platform.clock().now();
  app.session.video_reward_amount = further_video_coins;
  app.utils.saveSession();

  // Pays the old amount, so it must come before `set_video_increase` overwrites it.
  ui.coin_counter().add_coins(video_increase_);
  set_video_increase(further_video_coins);
  update_video_button_state();
}

void shop_popup::on_destroy() {
  platform.events().dispatch(shop_close{});
}

void shop_popup::add_background() {
  // Larger than the screen, so that it still covers it while the shop grows.
  const extent size{app.edges().width() + 300, app.edges().height() + 300};
  add_ui_image(*this, "store_bg", size)->swallow_touches();
  const auto pattern = add_ui_image(*this, "pattenr-01", size);
  pattern->tile = extent{128, 128};
  pattern->blend = blend_mode::add;
  pattern->alpha = 0.1;
}

void shop_popup::add_video_box() {
  box_ = add_group({-148, 0});
  add_ui_image(*box_, "store_box0", {93, 133});
  add_ui_image(*box_, "ad_sticker", {27, 25}, {39.5, -42});
  amount_line_ = box_->add_group({0, -50});
  amount_ = add_label(*amount_line_, "", {.size = font_size::offer, .left_aligned = true});
  amount_icon_ = add_ui_image(*amount_line_, "store_coins", {25, 20}, {0, -1});
  add_label(*box_, "FREE",
            {.at = {1, 49}, .style = text_style::plain, .size = font_size::offer, .max_width = 70});
  // Comes after the label and icon are made, because it writes to both.
  set_video_increase(next_video_coins(app.session, platform.clock().now()));

  box_->on_touch([this](const touch_event& touch) {
    if (touch.phase == touch_phase::began) press_video_box();
    return true;
  });
}

void shop_popup::set_video_increase(int coins) {
  video_increase_ = coins;
  amount_->set_content(std::to_string(coins));
  amount_icon_->x = amount_->width() + 15;
  amount_line_->x = -amount_line_->width() / 2;
}

void shop_popup::press_video_box() {
  // The second flag keeps a press during the bounce from asking for another video.
  if (!video_ready_ || box_bouncing_) return;
  // It grows as it bounces, over the board's other pieces.
  box_->to_front();
  box_bouncing_ = true;
  app.sounds.buttonSound();
  press_bounce(*box_, [this] {
    box_bouncing_ = false;
    // Nobody would be left to pay the reward.
    if (disabled) return;
    app.lib_ads.show_video(hook_name);
    update_video_button_state();
  });
}

void shop_popup::update_video_button_state() {
  video_ready_ = app.lib_ads.is_video_ready(hook_name).ready;
  set_greyed(*box_, !video_ready_);
}

}  // namespace zumbelo
