#pragma once

#include <functional>
#include <map>

#include "core/scene_names.hpp"
#include "interface/button_kind.hpp"
#include "interface/game_object.hpp"
#include "interface/hud/coin_counter.hpp"
#include "interface/hud/distance_strip.hpp"
#include "interface/hud/fuel_gauge.hpp"
#include "interface/shop_close.hpp"
#include "interface/unlock_request.hpp"
#include "platform/display/weak_ref.hpp"

namespace zumbelo {

class firework_show;
class popup;
class popup_stack;
class touch_blocker;
class ui_button;

struct interface_options {
  /// The coin counter shows only while a popup is open.
  bool hide_coin_counter = false;
};

/// Everything that lies over a scene: the top bar, the coin counter, the race's HUD and the popups.
/// Its parent stands at the content's origin. Pausing it holds the HUD; buttons and popups go on.
class game_interface : public game_object {
 public:
  game_interface(game_context& owner, interface_options options);

  // Each scene but the menu calls its set-up once.

  /// Also opens the daily bonus, or the popup that leads on after a race.
  void map_ui();
  void factory_ui();
  void customization_ui(std::function<void()> clear_car);
  void race_ui(std::function<void()> toggle_pause, std::function<void()> continue_race);

  /// Presses a top-bar button at once, without sound or bounce. As with a finger, nothing happens
  /// while touches are blocked or a popup is open.
  void press(button_kind button);
  /// The back key: closes the top popup, or with none open presses `otherwise`.
  void go_back(button_kind otherwise);

  /// Blocks every touch and press until `enable_touch`. Popups and buttons block for themselves
  /// while they move, and never lift this.
  void disable_touch();
  void enable_touch();
  /// True while no popup is open and nothing blocks touches.
  bool is_idle() const;

  /// Changes scene, and takes no more presses while this one fades.
  void leave_for(scene_id scene, std::optional<milliseconds> time = {});
  void start_race(int island, int level);

  // The argument `coins` is the number picked in the race.
  ref<popup> new_level_completed_popup(int coins = 0);
  ref<popup> new_continue_popup(int coins = 0);
  ref<popup> new_game_over_popup(int coins = 0);
  ref<popup> new_game_pause_popup();
  ref<popup> new_settings_popup();
  ref<popup> new_unlock_popup(unlock_request request);
  ref<popup> new_out_of_coins_popup(int price = 0);
  ref<popup> new_daily_bonus_popup();
  ref<popup> new_level_select_popup(int island);
  ref<popup> new_island_unlocked_popup(int island);
  ref<popup> new_island_finished_popup();
  ref<popup> new_shop();

  /// Opens the cup when this race has finished an island, and answers whether it did.
  bool check_island_finished();

  /// Fades the coin counter in or out.
  void show_coin_counter(bool show);
  /// A popup begins to close. With the last one goes a coin counter that shows only with popups.
  void on_popup_closing();

  /// The race's own pause toggle and its going on after the continue popup, given to `race_ui`.
  void pause_callback() const { pause_callback_(); }
  void continue_callback() const { continue_callback_(); }
  /// This race has completed an island's last level for the first time.
  void set_win_screen() { win_screen_ = true; }

  popup_stack& popups() const { return *popups_; }
  firework_show& fireworks() const { return *fireworks_; }
  touch_blocker& blocker() const { return *blocker_; }
  saved_coin_counter& coin_counter() const { return *coin_counter_; }

  // The race's HUD, null outside a race.
  coin_tally* picked_coin_counter() const { return picked_coin_counter_.get(); }
  fuel_gauge* fuel_bar() const { return fuel_bar_.get(); }
  distance_strip* distance_bar() const { return distance_bar_.get(); }

 private:
  /// Each takes the next place from the right.
  void add_top_button(button_kind kind, std::function<void()> action);
  void add_scene_button(button_kind kind, scene_id scene);
  void add_shop_button();
  void lead_on_after_race();

  const interface_options params_;
  ref<popup_stack> popups_;
  ref<firework_show> fireworks_;
  ref<touch_blocker> blocker_;
  ref<saved_coin_counter> coin_counter_;
  ref<coin_tally> picked_coin_counter_;
  ref<fuel_gauge> fuel_bar_;
  ref<distance_strip> distance_bar_;

  ref<group> top_bar_;
  std::map<button_kind, weak_ref<ui_button>> top_buttons_;
  slot touch_disabled_;
  std::function<void()> pause_callback_;
  std::function<void()> continue_callback_;
  bool win_screen_ = false;
  slot& island_unlocked_ = own_timer("island_unlocked");
};

/// For the scene's root to own: `add_item("interface", new_interface(game))`.
ref<game_interface> new_interface(game_context& game, interface_options options = {});

}  // namespace zumbelo
