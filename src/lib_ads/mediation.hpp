#pragma once

#include "core/context.hpp"
#include "lib_ads/ad_audio.hpp"
#include "lib_ads/ad_milestones.hpp"
#include "lib_ads/ad_timings.hpp"
#include "lib_ads/documents/lib_ads_config.hpp"
#include "lib_ads/documents/lib_ads_data.hpp"
#include "lib_ads/documents/settings_source.hpp"
#include "lib_ads/helper_plugins.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/loading_curtain.hpp"
#include "lib_ads/mediation_tag.hpp"
#include "lib_ads/provider_pool.hpp"
#include "lib_ads/simulated/simulated_ads.hpp"
#include "lib_ads/units/banner_unit.hpp"
#include "lib_ads/units/interstitial_unit.hpp"
#include "lib_ads/units/panel_unit.hpp"
#include "lib_ads/units/time_gate.hpp"
#include "lib_ads/units/video_unit.hpp"

namespace zumbelo {

/// Why the mediation does not start.
enum class ads_refusal { ads_disabled, is_simulator, no_provider_mode };

/// How far the mediation has come, or why it has not started.
struct lib_ads_v2_event {
  std::string_view phase;
  std::string_view result;
  std::string_view info;
};

/// Turns the ads settings document into started adapters and one play list a unit. It starts
/// itself a second after it is made, and again after a long absence.
class mediation {
 public:
  mediation(context& owner, parental_gate& links, const lib_ads_config& config);

  void init();
  /// Switches ads off for the rest of the run; in rewarded-only mode the videos go on.
  void remove_ads();
  /// Started, and not stopped since by a long absence or by `remove_ads`.
  bool initialized() const { return initialized_; }
  /// Lets `init` take the simulator for a device.
  void set_skip_simulator_check(bool skip) { skip_simulator_check_ = skip; }

  bool ad_unit_enabled(ad_unit unit);
  /// Whether the build shows this kind of ad at all.
  bool allows(ad_unit unit) const;
  /// The settings of the latest start have arrived.
  bool is_configured() const { return initialized_ && configured_; }
  /// Hides the banner and the panel and raises the curtain.
  void make_way_for_ad();
  std::int64_t now() const;
  std::array<unit_player*, 4> units() { return {&banners, &interstitials, &videos, &panels}; }

  context& game;
  /// Every link that a child can reach in an ad goes through it.
  parental_gate& link_gate;

  lib_ads_utils utils{game};
  ad_timings timings{game.tarvik_settings};
  lib_ads_data data{game};
  settings_source source{game, data, [this] { on_settings_updated(); }};
  simulated_ads simulated{utils};
  provider_pool providers{game.platform, [this](auto key) { return make_provider(key); }};

  time_gate gate{*this};
  loading_curtain curtain{game};
  ad_milestones milestones{game, data};
  ad_audio audio{game};
  interstitial_unit interstitials{*this};
  video_unit videos{*this};
  banner_unit banners{*this};
  panel_unit panels{*this};

 private:
  void on_settings_updated();
  /// Ads are on in this build and have not been removed in this run.
  bool shows_ads() const;
  /// Why the mediation cannot run in this build, if it cannot.
  std::optional<ads_refusal> refusal() const;
  bool uses_simulated_ads() const;
  void fetch_settings();
  void parse_settings(const lib_ads_settings& document);
  bool keeps(const hook& entry, bool has_placements) const;
  std::unique_ptr<provider_lib> make_provider(std::string_view key);
  void on_system_event(system_event_type type);
  void cancel_timers();
  void raise(const lib_ads_v2_event& event);

  provider_keys provider_map_;
  helper_plugins helpers_{utils};
  bool initialized_ = false;
  bool skip_simulator_check_ = false;
  bool configured_ = false;
  std::int64_t last_suspended_ = 0;
  scope tasks_{game.platform};
  slot autoinit_timer_;
};

}  // namespace zumbelo
