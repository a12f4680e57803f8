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
  std::array<unit_player*, 4> units() { return {&banners_, &interstitials_, &videos_, &panels_}; }

  // Its parts, which the units share; the debug panel and tests reach them the same way.
  context& game() const { return game_; }
  /// Every link that a child can reach in an ad goes through it.
  parental_gate& link_gate() const { return link_gate_; }
  lib_ads_utils& utils() { return utils_; }
  ad_timings& timings() { return timings_; }
  lib_ads_data& data() { return data_; }
  settings_source& source() { return source_; }
  simulated_ads& simulated() { return simulated_; }
  provider_pool& providers() { return providers_; }
  time_gate& gate() { return gate_; }
  loading_curtain& curtain() { return curtain_; }
  ad_milestones& milestones() { return milestones_; }
  ad_audio& audio() { return audio_; }
  interstitial_unit& interstitials() { return interstitials_; }
  video_unit& videos() { return videos_; }
  banner_unit& banners() { return banners_; }
  panel_unit& panels() { return panels_; }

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

  context& game_;
  parental_gate& link_gate_;

  // Each part is made with those above it, so the order matters.
  lib_ads_utils utils_{game_};
  ad_timings timings_{game_.tarvik_settings};
  lib_ads_data data_{game_};
  settings_source source_{game_, data_, [this] { on_settings_updated(); }};
  simulated_ads simulated_{utils_};
  provider_pool providers_{game_.platform, [this](auto key) { return make_provider(key); }};

  time_gate gate_{*this};
  loading_curtain curtain_{game_};
  ad_milestones milestones_{game_, data_};
  ad_audio audio_{game_};
  interstitial_unit interstitials_{*this};
  video_unit videos_{*this};
  banner_unit banners_{*this};
  panel_unit panels_{*this};

  provider_keys provider_map_;
  helper_plugins helpers_{utils_};
  bool initialized_ = false;
  bool skip_simulator_check_ = false;
  bool configured_ = false;
  std::int64_t last_suspended_ = 0;
  scope tasks_{game_.platform};
  slot autoinit_timer_;
};

}  // namespace zumbelo
