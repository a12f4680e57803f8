/*
 * Describes the `mytarget` network and starts it with nothing but the GDPR values. Interstitials,
 * banners and rewarded videos are loaded by `sid`, and `ready_by_events` is set for them.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Needs no ids to start; loads by ad unit.
class mytarget_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // The parameters are ignored, so the debug button can pass an empty set.
  void start(const init_params&) override { call("init", utils.gdpr_consent, utils.gdpr_request); }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init({});
    add.banner(hooks.banner_params);
    add.interstitial(hooks.interstitial_params, "");
    add.rewarded(hooks.rewarded_video_params);
  }
};

}  // namespace

network mytarget_network() {
  // A banner load carries its vertical position after the ad unit.
  return {.key = "mytarget",
          .make_adapter = adapter_of<mytarget_adapter>,
          .ads = {{ad_type::interstitial, {.load = {sid}}},
                  {ad_type::banner, {.load = {sid, yAlign}}},
                  {ad_type::rewarded_video, {.load = {sid}}}},
          .ready_by_events = true,
          .event_name = "MyTargetEvent"};
}

}  // namespace zumbelo
