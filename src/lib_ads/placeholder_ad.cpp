/*
 * Draws a full-screen ad substitute and reports how it ended. The constructor lays out the
 * captions and the close mark, and `play` starts the countdown. Both the countdown and the mark
 * end in `finish`, which tells the listener and removes the overlay.
 */
#include "lib_ads/placeholder_ad.hpp"

#include <algorithm>

#include "core/context.hpp"
#include "platform/ascii.hpp"

namespace zumbelo {
namespace {

constexpr int play_seconds = 3;

std::string title_of(ad_type type) {
  std::string title = to_upper(to_string(type));
  std::ranges::replace(title, '_', ' ');
  return title;
}

}  // namespace

placeholder_ad::placeholder_ad(context& owner, ad_type type, const std::string& provider,
                               color background, finish_listener on_finish)
    : modal_overlay(owner),
      size(game.edges().size()),
      content(add_layer("content")),
      on_finish_(std::move(on_finish)) {
  set_position(content_centre);
  add_backdrop(background);
  // Positions count from the centre, so the top edge is at minus half the height: at a height of
  // 480 the title sits at -220.
  add_caption(title_of(type), 20, {0, 20 - size.height / 2});
  if (!provider.empty()) add_caption("<= " + provider + " =>", 14, {0, 40 - size.height / 2});
  add_close_mark();
}

void placeholder_ad::play() {
  const auto countdown = add_caption(std::to_string(play_seconds), 16, {});
  const auto tick = [this, countdown](int seconds) {
    countdown->set_content(std::to_string(play_seconds - seconds));
    // With `seconds` at 1 the text is 2; at 3 it is 0 and the ad ends. The text is set first,
    // because `finish` destroys the overlay.
    if (seconds == play_seconds) finish(true);
  };
  every(1s, tick, play_seconds);
}

void placeholder_ad::finish(bool success) {
  // The listener is a member, so it is called before the overlay is destroyed.
  on_finish_(success);
  destroy();
}

ref<text> placeholder_ad::add_caption(std::string words, double font_size, point at) {
  auto caption = add_text(std::move(words), system_font_bold, font_size, at);
  caption->fill = black;
  return caption;
}

void placeholder_ad::add_close_mark() {
  const auto mark = add_group(point{size.width / 2 - 20, 20 - size.height / 2});
  mark->insert(add_caption("X", 16, {}));
  // The letter alone is too small for a finger.
  const auto area = mark->add_rectangle({40, 40});
  // The 40 by 40 area is not drawn, yet it must still take touches.
  area->visible = false;
  area->hit_testable = true;
  mark->on_touch([this](const touch_event& touch) {
    // Acts on the first phase only, so one tap does not finish twice.
    if (touch.phase == touch_phase::began) finish(false);
    return true;
  });
}

}  // namespace zumbelo
