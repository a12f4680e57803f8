/*
 * Loads and shows interstitials: `step` picks the hook to load, `on_event` takes in the answers,
 * and `show_interstitial` plays what has loaded. While turns are kept, each network ad displayed
 * raises `xp_position_counter_`, and a house ad at the position after it gets the next turn. A
 * pass that finds nothing may go on once in backfill mode, and `end_backfill` clears that mode and
 * the counts.
 */
#include "lib_ads/units/interstitial_unit.hpp"

#include <algorithm>

#include "lib_ads/mediation.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

interstitial_unit::interstitial_unit(mediation& owner)
    : unit_player(owner, ad_unit::interstitial),
      change_scene_max_counter(game.tarvik_settings.change_scene_max_counter) {}

void interstitial_unit::assign(play_list list, std::vector<std::string> hook_names) {
  road_map = std::move(list);
  hook_names_ = std::move(hook_names);
  // The counts belong to positions in the old list and mean nothing in the new one.
  end_backfill();
}

bool interstitial_unit::show_interstitial(std::string_view hook_name, bool force,
                                          bool disable_panel_next_show) {
  if (!is_hook_name(hook_name) || !can_serve()) return false;
  if (!is_interstitial_available()) {
    // The call shows nothing, but the pass may have an ad ready for a later one.
    run_pass();
    return false;
  }
  // Not null, as the check above has seen to that. The copy stays the same whatever happens to the
  // list during the show.
  const hook entry = *road_map.current();
  if (!force && !core.gate().should_show_interstitial(entry)) return false;
  provider_lib* adapter = adapter_for(entry);
  if (!adapter) return false;

  // Counted only after the last check, so a refused show costs the hook nothing.
  road_map.count_show();
  core.make_way_for_ad();
  core.panels().panel_disabled_on_next_show = disable_panel_next_show;
  if (entry.ty == ad_type::interstitial_video) {
    adapter->show_video(entry);
  } else {
    adapter->show_interstitial(entry);
  }
  return true;
}

bool interstitial_unit::is_interstitial_available() {
  const listed_hook* entry = road_map.current();
  // While a load is under way, `success` still tells of the hook's previous ad.
  return can_serve() && entry && entry->success && !road_map.listen_to;
}

bool interstitial_unit::change_scene(std::string_view hook_name) {
  if (!can_serve()) return false;
  // Every call counts, whatever its name: with a maximum of 3 the first two end here. The counter
  // is reset only when an ad is due to show, so after a refusal the very next scene tries again.
  if (++change_scene_counter_ < change_scene_max_counter || !is_hook_name(hook_name)) return false;
  const listed_hook* entry = road_map.current();
  if (!entry) {
    run_pass();
    return false;
  }
  if (!core.gate().should_show_interstitial(*entry)) return false;
  change_scene_counter_ = 0;
  // Forced, because the gate has just agreed.
  show_interstitial(hook_name, true);
  return true;
}

bool interstitial_unit::is_hook_name(std::string_view name) const {
  return std::ranges::count(hook_names_, name) > 0;
}

// True asks for a further step; false ends the pass, with a hook taken or with nothing left.
bool interstitial_unit::step() {
  const auto turn = house_turn();
  std::size_t position = turn.value_or(road_map.next_position());
  // Every further step would come back to the same house ad, and never to the pass's start.
  const bool stuck = std::exchange(house_turn_missed_, false);
  // Once the round is over, hooks that were put off get their chance one by one, and the pass ends
  // when none is left.
  if (stuck || position == road_map.starting_id || road_map.skipped_mode) {
    const auto put_off = road_map.take_skipped();
    if (!put_off) return end_pass();
    position = *put_off;
  }

  const listed_hook& entry = road_map.move_to(position);
  if (!keeps_turns() || !entry.is_house()) return !try_current();
  // A house ad outside its turn is passed over.
  if (position != turn) return true;
  if (entry.is_capped()) {
    // Without this the next step would pick the same capped ad again.
    give_up_house_turn();
    return true;
  }
  // A miss is remembered for the next step, which then turns to the hooks put off.
  return house_turn_missed_ = !try_current();
}

std::optional<std::size_t> interstitial_unit::house_turn() {
  // With a counter of 2 this looks at position 3; past the end of the list there is no turn.
  const listed_hook* entry = road_map.at(xp_position_counter_ + 1);
  if (!keeps_turns() || !entry || !entry->is_house()) return std::nullopt;
  return xp_position_counter_ + 1;
}

void interstitial_unit::give_up_house_turn() {
  // Counts the turn as if it had been shown, so a counter of 2 becomes 3 and position 4 is looked
  // at next.
  ++xp_position_counter_;
  road_map.counter = 0;
  road_map.starting_id.reset();
}

bool interstitial_unit::end_pass() {
  // Backfill begins only if no hook was capped, and only once, so the pass cannot go round for
  // ever.
  if (!road_map.any_capped() && !xp_backfill_mode_) {
    xp_backfill_mode_ = true;
    road_map.counter = 0;
    return true;
  }
  restart_cycle();
  end_backfill();
  return false;
}

void interstitial_unit::end_backfill() {
  road_map.reset_counts();
  xp_position_counter_ = 0;
  xp_backfill_mode_ = false;
}

void interstitial_unit::on_event(const unit_event& event) {
  if (event.action == unit_action::preload) on_preload(event);
  if (event.action == unit_action::displayed) on_displayed(event);
  if (event.action == unit_action::closed) on_closed();
}

void interstitial_unit::on_preload(const unit_event& event) {
  if (!accept_answer(event)) return;
  cancel_preload_timer();
  const bool house = event.provider == house_provider;
  if (!event.success) {
    // Must come before `run_pass`, which would otherwise choose the failed house ad again.
    if (house && keeps_turns()) give_up_house_turn();
    run_pass();
  } else if (!house && xp_counted_mode_ && xp_backfill_mode_) {
    // A network has an ad again, so the turns start afresh.
    end_backfill();
  }
}

void interstitial_unit::on_displayed(const unit_event& event) {
  // House ads neither pause the sound nor count as a turn or a milestone here.
  if (event.provider == house_provider) return;
  core.audio().pause();
  if (keeps_turns()) ++xp_position_counter_;
  core.milestones().log_ads_displayed();
}

void interstitial_unit::on_closed() {
  core.gate().stamp();
  core.banners().come_back();
  set_preload_timer(core.timings().PRELOAD_DELAY[unit]);
  core.audio().resume();
  // Sent last, so listeners find the gate stamped, the next load set and the sound back on.
  game.platform.events().dispatch(interstitialClose{});
}

}  // namespace zumbelo
