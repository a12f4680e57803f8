#include "interface/game_interface.hpp"

#include "core/scene_names.hpp"
#include "interface/daily_check.hpp"
#include "interface/firework_show.hpp"
#include "interface/popups/continue_popup.hpp"
#include "interface/popups/daily_bonus_popup.hpp"
#include "interface/popups/game_over_popup.hpp"
#include "interface/popups/island_finished_popup.hpp"
#include "interface/popups/island_unlocked_popup.hpp"
#include "interface/popups/level_completed_popup.hpp"
#include "interface/popups/level_select_popup.hpp"
#include "interface/popups/out_of_coins_popup.hpp"
#include "interface/popups/pause_popup.hpp"
#include "interface/popups/popup_stack.hpp"
#include "interface/popups/settings_popup.hpp"
#include "interface/popups/shop_popup.hpp"
#include "interface/popups/unlock_popup.hpp"
#include "interface/reward_bursts.hpp"
#include "interface/style.hpp"
#include "interface/touch_blocker.hpp"

namespace zumbelo {
namespace {

/// From the top edge down to the bar, and from the right edge in to its first button.
constexpr double top_bar_margin = 25;
constexpr double top_bar_spacing = 50;

// The frame that ends a race also opens the popup that says so. Held by an object that is never
// drawn, the popup's pictures are decoded and handed to OpenGL while the race goes on, one a
// frame, and that frame has no more to do than any other.
void keep_popup_pictures_ready(group& parent) {
  const auto held = parent.add_group();
  held->visible = false;
  const std::pair<const char*, extent> pictures[]{
      {"ui_box", {205, 210}},
      {"coins", {72, 53}},
      {"button_close", button_size},
      {"button_forward", button_size},
      {"button_forward_active", button_size},
  };
  for (const auto& [name, size] : pictures) add_ui_image(*held, name, size);
}

}  // namespace

ref<game_interface> new_interface(game_context& game, interface_options options) {
  return std::make_shared<game_interface>(game, options);
}

game_interface::game_interface(game_context& owner, interface_options options)
    : game_object(owner), params_(options) {
  top_bar_ = add_layer("interface");
  const auto dimmer_layer = add_layer("popups_bg");
  fireworks_ = add<firework_show>(app);
  popups_ = add<popup_stack>(app, dimmer_layer);
  const auto over_popups = add_layer("over_popups");
  blocker_ = add<touch_blocker>();
  add_reward_bursts(*this);

  top_bar_->y = over_popups->y = app.edges().top + top_bar_margin;
  coin_counter_ = over_popups->add<saved_coin_counter>(app);
  if (params_.hide_coin_counter) coin_counter_->alpha = 0;
}

void game_interface::map_ui() {
  add_scene_button(button_kind::home, scene_id::menu);
  add_shop_button();
  if (check_daily_reward(app)) {
    new_daily_bonus_popup();
  } else {
    lead_on_after_race();
  }
}

void game_interface::factory_ui() {
  add_scene_button(button_kind::map, scene_id::game_map);
  add_shop_button();
}

void game_interface::customization_ui(std::function<void()> clear_car) {
  add_scene_button(button_kind::map, scene_id::game_map);
  add_scene_button(button_kind::factory, scene_id::game_factory);
  add_shop_button();
  add_top_button(button_kind::bin, [clear_car = std::move(clear_car)] {
    if (clear_car) clear_car();
  });
}

void game_interface::race_ui(std::function<void()> toggle_pause,
                             std::function<void()> continue_race) {
  pause_callback_ = std::move(toggle_pause);
  continue_callback_ = std::move(continue_race);
  add_top_button(button_kind::pause, [this] {
    pause_callback();
    new_game_pause_popup();
  });

  fuel_bar_ = add_item<fuel_gauge>("fuel_bar", *top_bar_);
  fuel_bar_->show_fuel_bar(true);
  distance_bar_ = add_item<distance_strip>("distance_bar", *top_bar_);
  distance_bar_->y -= top_bar_->y;
  picked_coin_counter_ = top_bar_->add<coin_tally>(app);
  picked_coin_counter_->alpha = 0;
  keep_popup_pictures_ready(*this);
}

void game_interface::add_top_button(button_kind kind, std::function<void()> action) {
  const double offset = top_bar_margin + top_bar_spacing * static_cast<double>(top_buttons_.size());
  const point at{app.edges().right - app.utils.get_safe_offset() - offset, 0};
  top_buttons_[kind] = top_bar_->add<ui_button>(
      *this, nullptr, button_params{.name = kind, .at = at, .action = std::move(action)});
}

void game_interface::add_scene_button(button_kind kind, scene_id scene) {
  add_top_button(kind, [this, scene] { leave_for(scene); });
}

void game_interface::add_shop_button() {
  if (!app.tarvik_settings.premium_version) {
    add_top_button(button_kind::shop, [this] { new_shop(); });
  }
}

void game_interface::lead_on_after_race() {
  const auto pending = std::exchange(app.force_next_level_popup, forced_popup::none);
  if (pending == forced_popup::none) return;

  if (pending == forced_popup::new_island && app.island_id < island_count) {
    // The map first scrolls to the new island.
    disable_touch();
    island_unlocked_ = after(1500ms, [this] {
      new_island_unlocked_popup(app.island_id + 1);
      enable_touch();
    });
  } else {
    new_level_select_popup(app.island_after_race());
  }
}

void game_interface::press(button_kind button) {
  if (const auto found = top_buttons_.find(button); found != top_buttons_.end()) {
    if (const auto pressed = found->second.lock()) pressed->press_silently();
  }
}

void game_interface::go_back(button_kind otherwise) {
  if (!popups_->go_back()) press(otherwise);
}

void game_interface::disable_touch() {
  touch_disabled_ = blocker_->hold(*this);
}

void game_interface::enable_touch() {
  touch_disabled_.cancel();
}

bool game_interface::is_idle() const {
  return popups_->is_empty() && !blocker_->is_blocking();
}

void game_interface::leave_for(scene_id scene, std::optional<milliseconds> time) {
  if (app.go_to_scene(scene, time)) disable_touch();
}

void game_interface::start_race(int island, int level) {
  app.island_id = island;
  app.level_id = level;
  leave_for(scene_id::game_racing);
}

ref<popup> game_interface::new_level_completed_popup(int coins) {
  return popups_->add<level_completed_popup>(*this, coins);
}

ref<popup> game_interface::new_continue_popup(int coins) {
  return popups_->add<continue_popup>(*this, coins);
}

ref<popup> game_interface::new_game_over_popup(int coins) {
  return popups_->add<game_over_popup>(*this, coins);
}

ref<popup> game_interface::new_game_pause_popup() {
  return popups_->add<pause_popup>(*this);
}

ref<popup> game_interface::new_settings_popup() {
  return popups_->add<settings_popup>(*this);
}

ref<popup> game_interface::new_unlock_popup(unlock_request request) {
  return popups_->add<unlock_popup>(*this, std::move(request));
}

ref<popup> game_interface::new_out_of_coins_popup(int price) {
  return popups_->add<out_of_coins_popup>(*this, price);
}

ref<popup> game_interface::new_daily_bonus_popup() {
  return popups_->add<daily_bonus_popup>(*this);
}

ref<popup> game_interface::new_level_select_popup(int island) {
  return popups_->add<level_select_popup>(*this, island);
}

ref<popup> game_interface::new_island_unlocked_popup(int island) {
  return popups_->add<island_unlocked_popup>(*this, island);
}

ref<popup> game_interface::new_island_finished_popup() {
  return popups_->add<island_finished_popup>(*this);
}

ref<popup> game_interface::new_shop() {
  return popups_->add<shop_popup>(*this);
}

bool game_interface::check_island_finished() {
  if (app.force_next_level_popup == forced_popup::none || !win_screen_) return false;
  new_island_finished_popup();
  return true;
}

void game_interface::show_coin_counter(bool show) {
  coin_counter_->transition = coin_counter_->tween_to(fade(show));
}

void game_interface::on_popup_closing() {
  // The popup leaves the stack only once it has faded.
  if (params_.hide_coin_counter && popups_->children().size() == 1) show_coin_counter(false);
}

}  // namespace zumbelo
