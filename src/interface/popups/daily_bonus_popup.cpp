/*
 * Shows a box for each day of the streak, ticks today's and pays its reward. A touch goes straight
 * to collect, which pays first and then closes the popup; closing it in another way reaches
 * collect through on_close, if take_click allows it.
 */
#include "interface/popups/daily_bonus_popup.hpp"

#include "platform/geometry.hpp"

namespace zumbelo {
namespace {

constexpr by_id<int, days_of_a_streak> rewards{10, 15, 20, 30, 40, 55, 70};

}  // namespace

daily_bonus_popup::daily_bonus_popup(game_interface& owner)
    : popup(owner), today_(app.session.dailyRewardsCount.value_or(1)) {
  open_popup();
  add_ui_image(*this, "daily_reward_bg", {410, 203});
  add_close_button({194, -90});
  add_title(app.texts().daily_bonus, -60, 350);
  add_label(*this, app.texts().reward_for_playing, {.at = {0, -32}, .max_width = 350});
  for (int day = 1; day <= days_of_a_streak; ++day) add_day(day);
  add_touch_area([this](point touched) { collect(touched); });
}

void daily_bonus_popup::on_close() {
  // There is no touch point here, so the centre of the content stands in for one.
  if (take_click()) collect(content_centre);
}

void daily_bonus_popup::add_day(int day) {
  // Day 4 sits in the middle: day 1 is at -157.5 and day 7 at 157.5.
  const auto box = add_group({(day - 4) * 52.5, 19});
  add_ui_image(*box, "daily_reward_box", {50, 60});
  add_label(*box, fmt::format("+{}", rewards[day]), {.at = {0, -15}, .style = text_style::plain});
  add_label(
      *box, fmt::format("{} {}", app.texts().day, day),
      {.at = {0, 40}, .style = text_style::title, .size = font_size::small_print, .max_width = 45});
  if (day == today_) add_ui_image(*box, "daily_reward_tick", {23, 23}, {17, 21});
}

void daily_bonus_popup::collect(point touched) {
  // today_ must lie between 1 and days_of_a_streak, as it indexes the rewards.
  pay_reward(rewards[today_]);
  const double radius = button_close->width() / 2;
  // The touch is in content coordinates and the button's position in the popup's own, so the touch
  // is converted first.
  if (point_in_circle(content_to_local(touched), button_close->position(), radius)) {
    button_close->press();
  } else {
    app.sounds.buttonSound();
    close_popup();
  }
}

}  // namespace zumbelo
