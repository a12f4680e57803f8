/*
 * Adapts AppLovin, whose `init` takes only the consent flags, and lets a zone id accompany each
 * load, readiness check and show. The debug buttons depend on `applovin_max`, and the network
 * description maps the events that differ from the shared words.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;
using enum ad_step;

/// Needs no ids; a zone is optional.
class applovin_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // The ids are ignored, so this starts even from empty parameters, as the debug button does with
  // `{}`.
  void start(const init_params&) override {
    call("init", utils.gdpr_consent, utils.gdpr_request);
    call("set_test_mode", build.ads_test_mode);
  }

  std::string not_ready_line(ad_type, const hook&) const override { return "Rewarded not ready"; }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.column.start_at(0);
    add.announce_readiness = true;
    add.init({});
    add.interstitial(hooks.interstitial_params, "is Interstitial Ready");
    // Loads without a zone are offered only when `applovin_max` is off; when it is on, the
    // rewarded one gives way to the mediation debugger.
    if (!build.applovin_max) add.ads(ad_type::interstitial, {}, {"Load interstitial NO zone"});
    add.rewarded(hooks.rewarded_video_params, "is Rewarded Ready");
    if (build.applovin_max) {
      add.call("Mediation Debugger", "show_mediation_debugger");
    } else {
      add.ads(ad_type::rewarded_video, {}, {"Load Rewarded NO zone"});
    }
  }
};

}  // namespace

// The zone is optional in all three calls, so a hook without one remains usable. A cancelled video
// arrives under its own word, while an aborted one is marked as unreported.
network applovin_network() {
  return {.key = "applovin",
          .make_adapter = adapter_of<applovin_adapter>,
          .ads = {{ad_type::interstitial,
                   {.load = {optional_sid}, .is_loaded = {optional_sid}, .show = {optional_sid}}},
                  {ad_type::rewarded_video,
                   {.load = {optional_sid}, .is_loaded = {optional_sid}, .show = {optional_sid}}}},
          .hears_system_events = false,
          .event_name = "ApplovinEvent",
          .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::video, aborted, unreported},
                        {ad_unit::video, cancelled, "show_video_cancelled"}}};
}

}  // namespace zumbelo
