/*
 * Drives the pass over one unit's play list. A timer opens the unit for serving and starts a pass,
 * run_pass repeats the derived class's step until a load is under way, and the adapter's answer
 * returns as a unit_event to on_event. There record_answer or accept_answer notes the result on
 * the current hook, and a failure can lead to another pass.
 */
#include "lib_ads/units/unit_player.hpp"

#include "lib_ads/mediation.hpp"

namespace zumbelo {
namespace {

void load(provider_lib& adapter, const hook& entry) {
  switch (*entry.ty) {
    case ad_type::interstitial:
      return adapter.load_interstitial(entry);
    case ad_type::interstitial_video:
      return adapter.load_video(entry);
    case ad_type::rewarded_video:
      return adapter.load_rewarded_video(entry);
    case ad_type::banner:
      return adapter.load_banner(entry);
    case ad_type::panel:
      return adapter.load_panel(entry);
  }
}

}  // namespace

unit_player::unit_player(mediation& owner, ad_unit which)
    : unit(which), core(owner), game(owner.game()), tasks(game.platform) {
  tasks.listen<unit_event>([this](const unit_event& event) {
    // Every unit listens to the same event type, so events of other units are dropped here, as are
    // late ones that find an empty list.
    if (event.unit == unit && !road_map.hooks.empty()) on_event(event);
  });
}

bool unit_player::is_enabled() const {
  return core.allows(unit) && !road_map.hooks.empty();
}

bool unit_player::can_serve() const {
  return core.initialized() && can_serve_ads && is_enabled();
}

void unit_player::set_preload_timer(milliseconds delay) {
  cancel_preload_timer();
  if (!is_enabled()) return;
  preload_timer_.emplace() = tasks.after(delay, [this] {
    if (!core.is_configured()) return;
    can_serve_ads = true;
    on_preload_timer();
  });
}

// An adapter may refuse from inside its load, which asks for the next step. That step is left to
// the loop that is already running, so that no length of list can overflow the stack.
void unit_player::run_pass() {
  step_due_ = true;
  // A nested call only leaves step_due_ set and returns; the outer loop picks it up after the
  // current step.
  if (std::exchange(passing_, true)) return;
  game.platform.guard([this] {
    while (std::exchange(step_due_, false) && can_serve()) {
      if (step()) step_due_ = true;
    }
  });
  passing_ = false;
}

bool unit_player::is_rested(const listed_hook& entry) const {
  return entry.success || !entry.last_try ||
         core.now() - *entry.last_try >= core.timings().NO_FILL_RETRY_TIME.count();
}

provider_lib* unit_player::adapter_for(const hook& entry) const {
  provider_lib* adapter = core.providers().ready(entry.provider);
  return adapter && adapter->offers(*entry.ty) ? adapter : nullptr;
}

void unit_player::load_current() {
  // A copy, because the answer's listeners may replace the list.
  const hook entry = *road_map.current();
  provider_lib* adapter = adapter_for(entry);
  if (!adapter) return;
  game.debug_log(mediation_tag, "loading position {} from {}", road_map.counter, entry.provider);
  // Set before the load, because an adapter may answer from inside it and accept_answer compares
  // with this name.
  road_map.listen_to = entry.provider;
  load(*adapter, entry);
}

bool unit_player::record_answer(bool success) {
  listed_hook* entry = road_map.current();
  if (!entry) return false;
  road_map.listen_to.reset();
  entry->last_try = core.now();
  entry->success = success;
  if (success) road_map.starting_id.reset();
  return true;
}

bool unit_player::accept_answer(const unit_event& event) {
  // With nothing awaited listen_to is empty and matches no provider name, so a provider's second
  // answer to one load is ignored.
  return event.provider == road_map.listen_to && record_answer(event.success);
}

bool unit_player::try_current() {
  const listed_hook& entry = *road_map.current();
  // skip_repeat queues the hook it puts off, so it comes last: a capped or resting hook must not
  // enter that queue.
  if (entry.is_capped() || !is_rested(entry) || road_map.skip_repeat()) return false;
  if (!core.providers().ready(entry.provider)) return false;
  load_current();
  return true;
}

void unit_player::restart_cycle() {
  // Read before the reset, which sets the counts back to 0.
  const bool capped = road_map.any_capped();
  road_map.reset_road_map();
  set_preload_timer(capped ? core.timings().PRELOAD_DELAY[unit] : core.timings().LOOP_RETRY_TIME);
}

}  // namespace zumbelo
