/*
 * Shows the promoted games as a scrolling grid of icons under a fixed top bar. The constructor
 * stacks the background, the grid and the bar in that order, fills the grid from the cache's list
 * and fades in. A tap on an icon bounces it, logs the choice and asks the parental gate before the
 * store page opens, while a vertical drag goes to the scroll view. The flag `enabled_` is on only
 * between the end of the fade-in and the press on the close button; `game_selected_` holds off a
 * second choice while the first one bounces.
 */
#include "services/crosspromo/more_games_screen.hpp"

#include "core/context.hpp"
#include "core/effects/bounce.hpp"
#include "core/widgets/loading_dots.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/device/device.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/time/event_bus.hpp"
#include "services/gate/parental_gate.hpp"
#include "services/on_press.hpp"

namespace zumbelo {
namespace {

constexpr double bar_height = 53;
/// The grid slides under the bar's soft lower edge.
constexpr double grid_top = 48;
constexpr double grid_end_margin = 35;
/// A finger that moves further up or down than this scrolls.
constexpr double tap_slack = 10;
constexpr milliseconds fade_time = 200ms;

// The narrowest of the three widths is used, so the icons fit the screen and stay within its safe
// part.
promo_grid grid_for(const context& game) {
  const bounds& edges = game.edges();
  return {edges.size(), std::min({game.platform.screen().safe_area().width(), edges.width(),
                                  game.utils.get_safe_width()})};
}

/// The standard name, from which the "-hd" variant is found, unless the service named that variant
/// in some other way.
std::string downloaded_icon(const promo_game& promoted, const std::string& suffix) {
  std::string standard = promoted.icon_file("");
  std::string stored = promoted.icon_file(suffix);
  // With the suffix "-hd", "a.png" becomes "a-hd.png". If the stored name is the same, "a.png" is
  // returned, otherwise the stored name itself. The standard name must contain a dot, because
  // inserting at a position that was not found throws.
  return stored == std::string(standard).insert(standard.rfind('.'), suffix) ? standard : stored;
}

}  // namespace

more_games_screen::more_games_screen(context& owner, promo_cache& cache, parental_gate& gate)
    : modal_overlay(owner), cache_(cache), gate_(gate), grid_(grid_for(owner)) {
  add_background(*add_layer("back"));
  add_scroll_view(*add_layer("middle"));
  add_top_bar(*add_layer("front"));
  // Needs the scroll view, which `add_scroll_view` has created by now.
  generate();

  // Not quite invisible, so that it takes the touches from the start.
  alpha = 0.01;
  transition =
      tween_to({.time = fade_time, .alpha = 1, .ease = easing::in_sine, .on_complete = [this] {
                  // Presses during the fade-in are ignored.
                  enabled_ = true;
                }});
}

void more_games_screen::add_background(group& layer) {
  const auto pattern = layer.add_image("cross_v3/pattern.png", game.edges().size(), content_centre);
  pattern->tile = extent{128, 128};
  // Keeps touches beside the icons from reaching what lies under the screen.
  pattern->swallow_touches();
}

void more_games_screen::add_scroll_view(group& layer) {
  const bounds& edges = game.edges();
  // The window starts at 48 while the bar is 53 high, so the grid's top 5 units pass behind the
  // bar.
  const bounds window{edges.left, edges.top + grid_top, edges.right, edges.bottom};
  crosspromo_group_ = layer.add<scroll_view>(scroll_options{
      .size = window.size(), .direction = scroll_direction::vertical, .bounces = false});
  crosspromo_group_->set_position(window.centre());

  group& content = crosspromo_group_->content();
  const auto console =
      content.add_image("cross_v3/console_icon.png", {30, 28}, {grid_.left() + 23, 40});
  content.add_text("More Tarvik games!", "FredokaOne-Regular.ttf", 13, {console->x + 20, 40})
      ->anchor_x = 0;
}

void more_games_screen::add_top_bar(group& layer) {
  const bounds& edges = game.edges();
  const double bar_y = edges.top + bar_height / 2;
  layer.add_image("cross_v3/white_bg.png", {edges.width(), bar_height}, {content_centre.x, bar_y});
  layer.add_image("cross_v3/tarvik.png", {70, 40},
                  {edges.left + grid_.left() + 41, edges.top + 20});
  // Clear of a notch, where a finger could not press it.
  const double right = edges.right - game.utils.get_safe_offset();
  image& button = *layer.add_image("cross_v3/close_button.png", {38, 38}, {right - 29, bar_y - 3});
  on_press(button, enabled_, [this, &button] { press_close(button); });
}

void more_games_screen::add_icon(const promo_game& promoted, directory icons, int index) {
  group& icon = *add_group(fmt::format("icon_{}", index + 1), crosspromo_group_->content());
  icon.set_position(grid_.cell(index));
  icon.set_scale(grid_.icon_scale);
  // Bundled icons are found in the `cross_v3` folder under their standard name; downloaded ones
  // may go by either name.
  const std::string file = icons == directory::resource ? "cross_v3/" + promoted.icon_file("")
                                                        : downloaded_icon(promoted, game.suffix);
  const bool is_whole = icon.add<image>(file, promo_icon_size, icons)->is_loaded();
  // The cache downloads only the icons that it lacks.
  if (!is_whole && icons == directory::documents) {
    // Removed under its stored name with the suffix, which is not always the name in `file`. Left
    // in place, a broken file would count as present and never be fetched again.
    platform.files().remove(promoted.icon_file(game.suffix));
  }

  // The badge's centre is just inside the icon's upper right corner: an icon 100 wide and high
  // would have it at 45, -45.
  const point corner{promo_icon_size.width * 0.45, -promo_icon_size.height * 0.45};
  if (promoted.is_new) {
    icon.add_image("cross_v3/new_big.png", {36, 36}, corner);
  } else {
    icon.add_image("cross_v3/download_button.png", {30, 30}, corner);
  }
  // The game is captured by value, because the list it comes from does not last as long as the
  // icon. The handler returns true even while the screen is disabled.
  icon.on_touch([this, &icon, promoted](const touch_event& event) {
    if (enabled_) touch(icon, promoted, event);
    return true;
  });
}

void more_games_screen::show_loading_indicator() {
  // Asking again while the dots are there changes nothing.
  if (items.contains("loading_image")) return;
  add_item("loading_image", new_loading_dots(game, crosspromo_group_->content()))
      ->set_position(grid_.middle_of_first_row());
}

void more_games_screen::generate() {
  create_cross_slider(cache_.check_list(this), directory::documents);
}

// Adds an icon for each game and fits the scroll length to the result. An empty list leaves the
// loading dots alone, but the length is still set and the event still sent.
void more_games_screen::create_cross_slider(promo_list list, directory icons) {
  if (!list.games.empty()) {
    destroy_item("loading_image");
    int index = 0;
    for (promo_game& promoted : list.games) {
      add_icon(promoted, icons, index++);
      // Cleared after the icon has been made from it, and before the list is saved, so a game is
      // marked as new here and stored as seen.
      promoted.is_new = false;
    }
    // Only a list from the web is written back. It is moved away here, so it must not be read
    // below.
    if (list.from_web) cache_.save_list(std::move(list));
  }
  const double bottom = crosspromo_group_->content().local_bounds()->bottom;
  // On a screen 320 high the room is 272. Content that ends at 250 gets a length of 0, and content
  // that ends at 300 gets 335, with the margin.
  const bool fits = bottom <= game.edges().height() - grid_top;
  crosspromo_group_->set_content_length(fits ? 0 : bottom + grid_end_margin);
  // The games have now been shown, so the button's badge goes.
  platform.events().dispatch(new_crosspromo_apps{false});
}

// The icon takes the focus when the finger goes down, then either gives it up to the scroll view
// or keeps it for a tap. A finger that starts at y 100 still taps at 110 and scrolls at 111.
// Lifting it outside the icon selects nothing.
void more_games_screen::touch(group& icon, const promo_game& promoted, const touch_event& event) {
  if (event.phase == touch_phase::began) {
    platform.input().set_focus(icon, event.id);
  } else if (event.phase == touch_phase::moved) {
    if (std::abs(event.position.y - event.start.y) > tap_slack)
      crosspromo_group_->take_focus(event);
  } else if (event.phase == touch_phase::ended && icon.content_bounds().contains(event.position)) {
    select(icon, promoted);
  }
}

void more_games_screen::select(group& icon, const promo_game& promoted) {
  // Sets the flag and reads its old value in one step, so a tap during another icon's bounce is
  // dropped. `visit_store` clears it.
  if (std::exchange(game_selected_, true)) return;
  game.sounds.play_sound(sound_id::button_sound);
  const double scale = grid_.icon_scale;
  // The factors are multiplied by the icon's resting scale, so that it ends at the size the grid
  // gave it.
  bounce(icon, {.times = {80ms, 100ms, 80ms},
                .scales = {0.9 * scale, 1.05 * scale, scale},
                .callback = [this, promoted] { visit_store(promoted); }});
}

void more_games_screen::visit_store(const promo_game& promoted) {
  game.utils.logEvent("crosspromo_v3", analytics_params{{"app_name", promoted.app_name}});
  // The callback captures the device and the address but not the screen, so it does not depend on
  // the screen still being open. A game without an address opens nothing.
  gate_.show_dialog({.success_callback = [&handset = platform.device(), page = promoted.url_store] {
    if (!page.empty()) handset.open_url("https://" + page);
  }});
  // Cleared as soon as the dialog has been asked for, whatever the answer, so that another game
  // can be chosen afterwards.
  game_selected_ = false;
}

void more_games_screen::press_close(display_object& button) {
  // Turned off before the bounce, so that neither a second press nor a tap on an icon gets in
  // while the screen is closing.
  enabled_ = false;
  game.sounds.play_sound(sound_id::button_sound);
  bounce(button, {.times = {100ms, 93.333ms, 86.667ms, 80ms, 66.667ms},
                  .scales_x = {1.1025, 0.91429, 1.0815, 0.93333, 1},
                  .scales_y = {0.90476, 1.092, 0.92381, 1.071, 1},
                  .callback = [this] { fade_out(); }});
}

void more_games_screen::fade_out() {
  enabled_ = false;
  // The screen destroys itself only when the fade is over.
  transition =
      tween_to({.time = fade_time, .alpha = 0, .ease = easing::in_sine, .on_complete = [this] {
                  destroy();
                }});
}

}  // namespace zumbelo
