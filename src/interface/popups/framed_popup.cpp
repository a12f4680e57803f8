/*
 * Builds the frame that popups share, with the amounts, scores and video offer that the options
 * ask for, and makes the common map and repeat buttons. A touch on the offer calls watch, which
 * sets watching_ and tells the subclass through on_video_asked. If the video cannot be shown or
 * ends without success, on_video_over follows, and clearing watching_ lets only one of these two
 * paths report it.
 */
#include "interface/popups/framed_popup.hpp"

#include "core/scene_names.hpp"
#include "interface/touch_blocker.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

void add_glowing_line(group& strip, const char* line, double y) {
  const auto add_copy = [&](point at, text_style style) {
    add_label(strip, line,
              {.at = at, .style = style, .size = font_size::offer, .left_aligned = true});
  };
  // The same text is drawn twice, the first copy half a unit down and to the right, so that it
  // shows as an edge behind the second.
  add_copy({-91.5, y + 0.5}, text_style::store_bg);
  add_copy({-92, y}, text_style::store);
}

}  // namespace

void framed_popup::new_popup_frame(const popup_options& options, sound_id sound) {
  platform.input().clear_focus();
  open_popup(sound);
  add_ui_image(*this, "ui_box", {205, 210})->swallow_touches();
  add_close_button({100, -99});
  add_title(options.title, -72.75, 160);

  if (options.coins) add_amount(*options.coins, "coins", {72, 53}, -35, 10);
  // Made even without an offer, so that a subclass can hide watch_video without testing for null.
  watch_video = add_group({0, 108});
  if (options.watch_video) offer_video(*options.watch_video);
  if (options.coin_amount) add_amount(*options.coin_amount, "coin", {40, 43}, -18, 1);
  if (options.score) add_small_print("score", *options.score);
  if (options.highscore) add_small_print("highscore", *options.highscore);
}

ref<ui_button> framed_popup::add_map_button(point at) {
  return new_button({.name = button_kind::map, .at = at, .action = [this] {
                       // Gives the subclass its turn before the scene starts to leave.
                       on_map();
                       ui.leave_for(scene_id::game_map);
                     }});
}

void framed_popup::add_repeat_button(point at) {
  new_button({.name = button_kind::repeat, .at = at, .action = [this] {
                // The hold is taken as the capture is made, so touches are blocked from the press
                // until the delayed step runs. That step lifts it just before leaving.
                after(0ms, [this, waiting = ui.blocker().hold(*this)] {
                  waiting.cancel();
                  ui.leave_for(scene_id::game_restart, 500ms);
                });
              }});
}

void framed_popup::add_amount(const placed_number& amount, std::string_view picture,
                              extent picture_size, double picture_x, double number_x) {
  const auto line = add_group(amount.at);
  add_ui_image(*line, picture, picture_size, {picture_x, 0});
  // Remembers the label added last, so with both coins and coin_amount set it is the one for
  // coin_amount.
  coin_amount =
      add_label(*line, std::to_string(amount.number), {.at = {number_x, -1}, .left_aligned = true});
}

void framed_popup::add_small_print(std::string_view caption, const placed_number& amount) {
  add_label(*this, fmt::format("{}: {}", caption, amount.number),
            {.at = amount.at, .size = font_size::small_print, .left_aligned = true});
}

void framed_popup::offer_video(video_offer offer) {
  const bool continues = offer == video_offer::continue_race;
  // Points to a string literal, so the touch handler may keep the pointer after this method
  // returns.
  const char* const hook_name = continues ? "continue_video" : "double_coins_video";
  if (!app.tarvik_settings.enable_rewarded_video) return;
  if (!app.lib_ads.is_video_ready(hook_name).ready) return;

  add_ui_image(*watch_video, "watch_video_bg", {212, 51});
  add_ui_image(*watch_video, "watch_video_picture", {50, 38}, {57, 1});
  add_ui_image(*watch_video, "ad_sticker", {27, 25}, {99.5, -18});
  add_glowing_line(*watch_video, "watch a video &", -11);
  add_glowing_line(*watch_video, continues ? "continue for FREE" : "double the coins", 8);

  watch_video->on_touch([this, hook_name](const touch_event& touch) {
    // Hidden on the first touch, so the offer cannot be taken twice.
    watch_video->visible = false;
    if (touch.phase == touch_phase::began) watch(hook_name);
    return true;
  });
  // A reward goes to `rewarded_video_callback` through the popup stack.
  listen<rewarded_video_event>([this](const rewarded_video_event& video) {
    // Videos that this popup did not start are ignored, as are events other than the end of
    // playback.
    if (video.action != rewarded_video_action::playback_ended || !watching_) return;
    watching_ = false;
    if (!video.success) on_video_over();
  });
}

void framed_popup::watch(const char* hook_name) {
  // Set before show_video, so that an event sent during that call already finds it.
  watching_ = true;
  on_video_asked();
  // The exchange tests and clears the flag in one step. If the listener has already handled the
  // end of a failed video, it yields false and on_video_over is not called a second time.
  if (!app.lib_ads.show_video(hook_name) && std::exchange(watching_, false)) on_video_over();
}

}  // namespace zumbelo
