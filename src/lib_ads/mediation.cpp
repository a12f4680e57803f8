/*
 * Drives the ads from start to removal: a delayed `init` checks whether ads may run, prepares the
 * helpers and then fetches the settings, which arrive either at once or through a callback. Both
 * ways end in `on_settings_updated`, which fills the provider pool and the play lists, starts the
 * providers and announces the result as an event. `initialized_` guards against a second start and
 * `configured_` marks that settings have been applied. A long suspension or the removal of ads
 * clears `initialized_`, which is what lets `init` run again.
 */
#include "lib_ads/mediation.hpp"

#include "lib_ads/house/lib_ads_tarvik.hpp"
#include "lib_ads/networks/networks.hpp"
#include "platform/device/device.hpp"
#include "platform/device/log.hpp"
#include "platform/time/event_bus.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

/// The event's words for each `ads_refusal`, in its order.
constexpr std::array<std::string_view, 3> refusal_names{"ads_disabled", "is_simulator",
                                                        "no_provider_mode"};

}  // namespace

mediation::mediation(context& owner, parental_gate& links, const lib_ads_config& config)
    : game_(owner), link_gate_(links), provider_map_(provider_map(game_.tarvik_settings, config)) {
  // System events are listened to only from here on, so a suspend within the first second is not
  // seen. The listener is registered before `init`, and once, since later restarts call `init`
  // directly.
  autoinit_timer_ = tasks_.after(1s, [this] {
    tasks_.listen<system_event>([this](system_event event) { on_system_event(event.type); });
    init();
  });
}

void mediation::init() {
  if (const auto reason = refusal()) {
    if (reason == ads_refusal::is_simulator) {
      log_line("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
    }
    // The result reads "ads_disabled" for every refusal, and the real reason goes in the info
    // field. The enum value is the index into `refusal_names`, so both must keep the same order.
    return raise({"init", "ads_disabled", refusal_names.at(static_cast<std::size_t>(*reason))});
  }
  // A second call ends here without an event until `remove_ads` or a long absence clears the flag.
  if (std::exchange(initialized_, true)) return;
  raise({"pre_init"});
  helpers_.prepare_advertising_id();
  helpers_.start_ad_quality([this] { fetch_settings(); });
}

std::optional<ads_refusal> mediation::refusal() const {
  const bool simulator = game_.platform.device().is_simulator() && !skip_simulator_check_;
  // Video is the most permissive unit to ask about: it is allowed whenever ads are shown and also
  // in rewarded-only mode. If even video is refused, nothing can run.
  if (!allows(ad_unit::video)) return ads_refusal::ads_disabled;
  if (simulator && !uses_simulated_ads()) return ads_refusal::is_simulator;
  if (!game_.tarvik_settings.ads_provider_mode) return ads_refusal::no_provider_mode;
  return std::nullopt;
}

bool mediation::uses_simulated_ads() const {
  return game_.tarvik_settings.debug && game_.tarvik_settings.force_simulated_ads;
}

void mediation::fetch_settings() {
  last_suspended_ = now();
  gate_.stamp();
  // Timers of an earlier start go first, so that none fires against providers and lists about to
  // be replaced.
  cancel_timers();
  configured_ = false;
  for (unit_player* player : units()) player->can_serve_ads = false;
  data_.load_data_file();
  source_.load_settings();
  // A remote answer comes back through the callback given to `source_` at construction; otherwise
  // the settings already held are applied at once.
  if (source_.should_update_settings()) {
    source_.get_remote_settings();
  } else {
    on_settings_updated();
  }
}

void mediation::on_settings_updated() {
  const auto& document = source_.settings();
  // Without a document the mediation stays unconfigured and no "initialized" event is raised.
  if (!document) return;
  timings_.MIN_TIME_BETWEEN_ADS = std::chrono::duration<double>(
      document->seconds_between_ads.value_or(ad_timings::default_time_between_ads.count()));
  parse_settings(*document);

  const milliseconds last_start = providers_.init_providers();
  configured_ = true;
  for (unit_player* player : units()) {
    player->can_serve_ads = false;
    player->set_preload_timer(timings_.PRELOAD_AFTER_TIME[player->unit] += last_start);
  }
  raise({"init", "initialized"});
}

void mediation::parse_settings(const lib_ads_settings& document) {
  utils_.gdpr_request = document.is_eu;
  providers_.clear();
  std::map<ad_unit, std::vector<hook>> hooks;
  for (const hook& entry : document.hooks) {
    if (!keeps(entry, !document.hook_names.empty())) {
      game_.debug_log(mediation_tag, "parse_settings: dropping a hook of '{}'", entry.provider);
      continue;
    }
    providers_.enlist(entry);
    // A hook without a type still enlists its provider, so that it gets started, but joins no play
    // list.
    if (entry.ty) hooks[unit_of(*entry.ty)].push_back(entry);
  }
  // `operator[]` yields an empty vector for a unit without hooks, so a list from an earlier
  // document is replaced rather than kept.
  interstitials_.assign(play_list(hooks[ad_unit::interstitial]), document.hook_names);
  videos_.road_map = play_list(hooks[ad_unit::video]);
  banners_.assign(play_list(hooks[ad_unit::banner]));
  panels_.road_map = play_list(hooks[ad_unit::panel]);
}

// With ads switched off but rewarded videos forced, a video hook of a known provider passes, while
// an untyped hook or one for another unit is dropped.
bool mediation::keeps(const hook& entry, bool has_placements) const {
  if (!provider_map_.contains(entry.provider)) return false;
  if (!entry.ty) return shows_ads();
  const ad_unit unit = unit_of(*entry.ty);
  if (unit == ad_unit::banner && game_.tarvik_settings.banners_disabled) return false;
  if (unit == ad_unit::interstitial && !has_placements) return false;
  return allows(unit);
}

// The house provider is matched before the simulation check, so it stays real even in simulated
// mode. An unknown key gives null.
std::unique_ptr<provider_lib> mediation::make_provider(std::string_view key) {
  if (key == house_provider) return std::make_unique<lib_ads_tarvik>(utils_, link_gate_);
  if (uses_simulated_ads()) return simulated_.get_lib_ads_simulated_plugin(key);
  const network* found = find_network(key);
  return found ? found->make_adapter(utils_, *found) : nullptr;
}

void mediation::remove_ads() {
  cancel_timers();
  banners_.hide_banner(true);
  panels_.hide_panel();
  // Both flags must change before the final `init`: a set `initialized_` would make it return
  // early, and `showAds` decides which hooks survive the new parse.
  initialized_ = false;
  game_.switched.showAds = false;
  providers_.clear();
  raise({"ads_removed"});
  if (allows(ad_unit::video)) init();
}

bool mediation::ad_unit_enabled(ad_unit unit) {
  // Loaded simulated ads count as enabled for every unit, without asking the players.
  if (simulated_.is_loaded()) return true;
  return std::ranges::any_of(units(), [unit](const unit_player* player) {
    return player->unit == unit && player->is_enabled();
  });
}

bool mediation::allows(ad_unit unit) const {
  return shows_ads() || (game_.tarvik_settings.force_show_rewarded && unit == ad_unit::video);
}

bool mediation::shows_ads() const {
  return game_.switched.showAds;
}

void mediation::make_way_for_ad() {
  banners_.hide_banner(false, true);
  panels_.hide_panel(true);
  curtain_.show_ad_loading_screen(true);
}

std::int64_t mediation::now() const {
  return game_.platform.clock().now();
}

void mediation::on_system_event(system_event_type type) {
  providers_.onSystemEvent(type);
  if (type == system_event_type::suspend) last_suspended_ = now();
  if (type == system_event_type::exit) cancel_timers();
  // The comparison is strict, so an absence of exactly the maximum does not restart.
  // `last_suspended_` is also set by `fetch_settings`, which gives it a value before the first
  // suspend.
  if (type == system_event_type::resume && allows(ad_unit::video) &&
      now() - last_suspended_ > timings_.MAX_SUSPEND_TIME.count()) {
    cancel_timers();
    banners_.hide_banner(true, true);
    panels_.hide_panel(true);
    initialized_ = false;
    init();
  }
}

void mediation::cancel_timers() {
  autoinit_timer_.cancel();
  providers_.cancel_starts();
  for (unit_player* player : units()) player->cancel_preload_timer();
}

void mediation::raise(const lib_ads_v2_event& event) {
  game_.debug_log(mediation_tag, "{} {} {}", event.phase, event.result, event.info);
  game_.platform.events().dispatch(event);
}

}  // namespace zumbelo
