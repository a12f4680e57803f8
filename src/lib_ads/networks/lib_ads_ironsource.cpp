/*
 * Describes the `ironsource` network and starts it once an id and the plugin are there.
 * Interstitials are loaded on request, whereas rewarded videos carry `loads_itself` and report no
 * load results.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;
using enum ad_step;

/// Keeps its rewarded videos loaded by itself.
class ironsource_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // This is where `pid` is checked; `start` passes it on without another look.
  bool can_start(const init_params& params) const override { return params.pid && has_plugin(); }

  void start(const init_params& params) override {
    call("init", params.pid, utils.gdpr_consent, utils.gdpr_request, build.ironsource_mediation,
         true);
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.announce_readiness = true;
    add.init(init_params::from(hooks.interstitial_params));
    add.interstitial(hooks.interstitial_params, "Interstitial Ready");
    add.rewarded(hooks.rewarded_video_params);
    add.call("Check integration", "check_integration");
  }
};

}  // namespace

network ironsource_network() {
  // For rewarded videos `loaded` and `noads` are `unreported`, so nothing may wait for those
  // events. Showing either type takes `optional_sid`. The video words are short: `displayed`
  // arrives as "opened".
  return {.key = "ironsource",
          .make_adapter = adapter_of<ironsource_adapter>,
          .has_api_debug = true,
          .logs_own_answers = true,
          .ads = {{ad_type::interstitial, {.show = {optional_sid}, .asks_first = true}},
                  {ad_type::rewarded_video, {.show = {optional_sid}, .loads_itself = true}}},
          .event_name = "IronsourceEvent",
          .own_words = {{ad_unit::video, loaded, unreported},
                        {ad_unit::video, noads, unreported},
                        {ad_unit::video, displayed, "opened"},
                        {ad_unit::video, closed, "closed"}}};
}

}  // namespace zumbelo
