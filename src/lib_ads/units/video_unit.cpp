/*
 * Keeps a rewarded video loaded and reports its course to the rest of the program as
 * rewarded_video_event. step walks the list, first in order and then through the hooks put off,
 * until one starts to load or the cycle restarts on a timer. Callers ask is_video_ready, which
 * applies the placement's limits, before show_video, which applies none. Playback events then
 * pause and resume the audio, restart the interstitial wait and schedule the next load.
 */
#include "lib_ads/units/video_unit.hpp"

#include "lib_ads/mediation.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

video_readiness video_unit::is_video_ready(std::string_view hook_name, bool check_only) {
  using enum video_reason;
  if (!can_serve()) return {};
  const listed_hook* entry = road_map.current();
  if (!entry) return {false, bad_hook_settings, road_map.counter};
  if (!core.providers().ready(entry->provider)) return {false, bad_provider};
  provider_lib* adapter = adapter_for(*entry);
  if (!adapter) return {false, missing_check_function};

  if (!adapter->is_rewarded_video_ready(*entry)) {
    // A timer that has fired still counts as present, so repeated polling does not keep pushing
    // the load back; on_preload clears it when the answer comes.
    if (!check_only && auto_load_video && !has_preload_timer()) set_preload_timer(1s);
    return {false, no_fill};
  }
  if (const auto reason = limit_reached(*entry, hook_name)) return {false, *reason};
  return {true, ready};
}

std::optional<video_reason> video_unit::limit_reached(const hook& entry,
                                                      std::string_view hook_name) {
  const auto found = entry.limits.find(hook_name);
  if (hook_name.empty() || found == entry.limits.end()) return std::nullopt;
  const auto& [per_day, per_hour] = found->second;
  // A missing limit is never reached. With a limit of 3, a count of 2 passes and a count of 3 is
  // refused; a limit of 0 is caught earlier, as a disabled placement.
  const auto reached = [](std::optional<double> limit, int count) {
    return limit && *limit <= count;
  };
  if (reached(per_day, 0) || reached(per_hour, 0)) return video_reason::hookname_disabled;
  const recent_shows shows = core.data().count_shows(hook_name);
  if (reached(per_hour, shows.hour)) return video_reason::hour_cap_reached;
  if (reached(per_day, shows.day)) return video_reason::day_cap_reached;
  return std::nullopt;
}

bool video_unit::show_video(std::string_view hook_name) {
  const listed_hook* loaded = road_map.current();
  if (!can_serve() || !loaded || !loaded->success) return false;
  const hook entry = *loaded;
  provider_lib* adapter = adapter_for(entry);
  if (!adapter) return false;

  // This also leaves the list without a current hook, so a second show_video before the next load
  // starts returns false.
  road_map.count_show();
  if (!hook_name.empty()) core.data().record_show(hook_name);
  core.make_way_for_ad();
  // A network that has lost its video since it said it had one tells nobody, and the list would
  // wait for the end of a video that never began.
  if (!adapter->show_rewarded_video(entry)) end_playback(false);
  return true;
}

bool video_unit::step() {
  std::optional position = road_map.next_position();
  if (position == road_map.starting_id || road_map.skipped_mode) position = road_map.take_skipped();
  if (!position) {
    restart_cycle();
    return false;
  }
  road_map.move_to(*position);
  return !try_current();
}

void video_unit::on_event(const unit_event& event) {
  switch (event.action) {
    case unit_action::preload:
      return on_preload(event);
    case unit_action::displayed:
      core.audio().pause();
      rewarded_video_success_ = false;
      return core.milestones().log_ads_displayed();
    case unit_action::playback_ended:
      core.gate().stamp();
      // The next interstitial request then goes by time even if it is the first of the run.
      core.gate().was_tried_before = true;
      rewarded_video_success_ = event.success;
      end_playback(event.success);
      return core.audio().resume();
    case unit_action::closed:
      // When the flag is set a rewarded end has already been reported, and closing must not add an
      // unrewarded one.
      if (!std::exchange(rewarded_video_success_, false)) end_playback(false);
      return core.audio().resume();
    case unit_action::show:
    case unit_action::clicked:
    case unit_action::is_loaded:
      return;
  }
}

void video_unit::on_preload(const unit_event& event) {
  if (!accept_answer(event)) return;
  game.platform.events().dispatch(
      rewarded_video_event{rewarded_video_action::preload, event.success});
  cancel_preload_timer();
  if (!event.success) load_next_soon();
}

void video_unit::end_playback(bool rewarded) {
  game.platform.events().dispatch(
      rewarded_video_event{rewarded_video_action::playback_ended, rewarded});
  load_next_soon();
  core.banners().come_back();
}

void video_unit::load_next_soon() {
  if (auto_load_video) set_preload_timer(core.timings().PRELOAD_DELAY[unit]);
}

}  // namespace zumbelo
