/*
 * Ends a won race. The constructor builds the box, writes the progress and sets timers for the
 * rockets and for the buttons, which fade in late. The forward and close buttons both end in
 * move_on; the forward button first asks for the next level's popup. What record_progress finds
 * decides which popup is asked for and whether the win screen is set.
 */
#include "interface/popups/level_completed_popup.hpp"

#include "core/scene_names.hpp"
#include "interface/firework_show.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr int rocket_count = 10;

// Opens what follows a finished level. The last level of island 3 opens level 1 of island 4 and
// turns that island from locked to fresh; an earlier level opens the next one on the same island.
// Only locked entries change, so playing a level again never sets back later progress. After the
// last level of the last island there is nothing to open.
void open_level_after(stats_data& progress, int island, int level) {
  const bool was_last = level == levels_per_island;
  if (was_last && island == island_count) return;

  island_progress& next = progress.islands[was_last ? island + 1 : island];
  if (next.unlocked == island_state::locked) next.unlocked = island_state::fresh;
  level_state& next_level = next.levels[was_last ? 1 : level + 1];
  if (next_level == level_state::locked) next_level = level_state::open;
}

}  // namespace

level_completed_popup::level_completed_popup(game_interface& owner, int coins)
    : framed_popup(owner), coins_(coins) {
  app.utils.logEvent("game_progress", "finished", app.level_label());
  app.utils.showRateDialog = true;
  if (fuel_gauge* const bar = ui.fuel_bar()) bar->bounce(false);

  new_popup_frame({.title = app.texts().level_completed,
                   .coins = placed_number{{0, -12}, coins},
                   .watch_video = video_offer::double_coins},
                  member(sound_families::level_completed, platform.random().between(1, 7)));
  button_forward_ =
      new_button({.name = button_kind::forward, .at = {0, 48}, .scale = 1.15, .action = [this] {
                    // record_progress may have asked for the new island already, and that request
                    // must not be overwritten.
                    forced_popup& pending = app.force_next_level_popup;
                    if (pending == forced_popup::none) pending = forced_popup::next_level;
                    move_on();
                  }});

  record_progress();
  fireworks_ = after(500ms, [this] { launch_rockets(); });
  button_forward_->alpha = button_close->alpha = watch_video->alpha = 0;
  buttons_shown_ = after(app.tarvik_settings.button_delay, [this] { show_buttons(); });
  app.lib_ads.show_interstitial("change_scene");
}

// Pays once, however often a reward arrives. With 30 coins it pays 30 and changes the number in
// the box to 60.
void level_completed_popup::rewarded_video_callback() {
  if (std::exchange(doubled_, true)) return;
  app.utils.logEvent("rewarded_video", "watched", "double_coins");
  pay_reward(coins_);
  watch_video->visible = false;
  coin_amount->set_content(std::to_string(coins_ * 2));
}

void level_completed_popup::on_destroy() {
  // The rockets are launched into the interface's own group, not into this popup, so they would
  // not go away with it.
  ui.fireworks().clear();
}

void level_completed_popup::record_progress() {
  const int island = app.island_id;
  const int level = app.level_id;
  level_state& played = app.stats.data.islands[island].levels[level];
  // The exchange marks the level done and returns its former state, so the log entry and the win
  // screen come only with the first win.
  if (std::exchange(played, level_state::done) != level_state::done) {
    app.utils.logEvent("levels_reached", fmt::format("island_{}", island), level);
    if (level == levels_per_island) {
      ui.set_win_screen();
      app.force_next_level_popup = forced_popup::new_island;
    }
  }
  open_level_after(app.stats.data, island, level);
  app.stats.save();
}

// The first rocket goes up at once. The timer then counts 1 to 9, passed on as 2 to 10, which
// makes ten rockets in about 1.35 seconds.
void level_completed_popup::launch_rockets() {
  const auto launch = [this](int count) {
    // The cup has fireworks of its own, and hides these.
    if (is_in_front()) ui.fireworks().fire_from_side(count, app.edges().bottom, ui.fireworks());
  };
  launch(1);
  fireworks_ = every(
      150ms, [launch](int count) { launch(count + 1); }, rocket_count - 1);
}

void level_completed_popup::show_buttons() {
  button_close->tween_to(fade(true));
  watch_video->tween_to(fade(true));

  // The glow and the swing begin only when the forward button has faded in.
  tween appear = fade(true);
  appear.on_complete = [this] {
    swing(*button_forward_->glow, {.time = 1500ms, .alpha = 1});
    // A press that came during the fade keeps its bounce.
    if (button_forward_->transition) return;
    button_forward_->transition = swing(*button_forward_, {.time = 1500ms, .scale = 1.15});
  };
  button_forward_->tween_to(std::move(appear));
}

void level_completed_popup::move_on() {
  if (!ui.check_island_finished()) ui.leave_for(scene_id::game_map);
}

}  // namespace zumbelo
