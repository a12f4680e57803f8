/*
 * Shows the more-games button in the bottom right corner, and opens the screen through a callback
 * when it is pressed. Two events drive it from outside: a change of the remote configuration lets
 * it pop in or shrink away, and news about promoted games puts its badge on or takes it off. The
 * flag `enabled_` keeps a second press out while the first is still bouncing.
 */
#include "services/crosspromo/crosspromo_button.hpp"

#include "core/context.hpp"
#include "core/effects/bounce.hpp"
#include "platform/display/image.hpp"
#include "services/crosspromo/promo_cache.hpp"
#include "services/on_press.hpp"
#include "services/remote_config.hpp"

namespace zumbelo {
namespace {

struct button_look {
  const char* picture;
  extent size;
  extent badge_size;
  point badge_at;
};

constexpr button_look normal_look{"cross_v3/more_tarvik_games.png", {88, 83}, {25, 25}, {35, -12}};
constexpr button_look mini_look{"cross_v3/more_tarvik_mini.png", {55, 33}, {15, 15}, {21, -13}};
constexpr double below_the_edge = 12;
constexpr double tiny = 0.01;

const button_look& look_of(crosspromo_button_params params) {
  return params.mini ? mini_look : normal_look;
}

}  // namespace

crosspromo_button::crosspromo_button(context& owner, crosspromo_button_params params,
                                     promo_cache& cache, std::function<void()> open_screen)
    : base_object(owner), params_(params), cache_(cache), open_screen_(std::move(open_screen)) {
  const button_look& look = look_of(params);
  add_item("button", add_image(look.picture, look.size));
  const bounds& edges = game.edges();
  const double margin = edges.height() > edges.width() ? 5 : 10;
  // The lower edge hangs 12 below the screen's. On a landscape screen whose right edge is 480 and
  // bottom edge 320, the normal button, 88 by 83, is centred at 426, 290.5.
  set_position({edges.right - look.size.width / 2 - margin,
                edges.bottom - look.size.height / 2 + below_the_edge});
  visible = game.switched.more_tarvik_games;

  on_press(*this, enabled_, [this] { press(); });
  listen<remote_config_event>([this](const remote_config_event&) { follow_setting(); });
  listen<new_crosspromo_apps>([this](new_crosspromo_apps event) { show_badge(event.status); });
}

void crosspromo_button::press() {
  // Off until the bounce, 400 ms in all, has ended and the screen has been asked for, so quick
  // taps open it once.
  enabled_ = false;
  game.sounds.play_sound(sound_id::button_sound);
  bounce(*this, {.times = {100ms, 90ms, 80ms, 70ms, 60ms},
                 .scales_x = {1.1, 0.91, 1.08, 0.93, 1},
                 .scales_y = {0.9, 1.09, 0.92, 1.07, 1},
                 .callback = [this] {
                   open_screen_();
                   enabled_ = true;
                 }});
}

// Acts only when the setting and the visibility differ, so a configuration event that changes
// nothing here starts no animation.
void crosspromo_button::follow_setting() {
  const bool wanted = game.switched.more_tarvik_games;
  if (wanted && !visible) pop_in();
  if (!wanted && visible) shrink_away();
}

void crosspromo_button::pop_in() {
  // The tiny scale comes first, so that the bounce grows from almost nothing.
  set_scale(tiny);
  bounce(*this, {.name = "transition", .times = {150ms, 70ms, 60ms}, .scales = {1.1, 0.9, 1}});
  cache_.check_list_only();
}

void crosspromo_button::shrink_away() {
  // Hidden only once it has shrunk, as hiding it at once would cut the animation off.
  transition = tween_to({.time = 150ms, .scale = tiny, .on_complete = [this] { visible = false; }});
}

void crosspromo_button::show_badge(bool shown) {
  if (!shown) {
    // The badge is kept under a name, so repeated news of new games does not stack a second one.
    destroy_item("exclamation");
  } else if (!items.contains("exclamation")) {
    const button_look& look = look_of(params_);
    add_item("exclamation", add_image("cross_v3/new_mini.png", look.badge_size, look.badge_at));
  }
}

}  // namespace zumbelo
