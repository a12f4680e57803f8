/*
 * Describes the `smaato` network and starts it with the app's `pid`. That id is sent again with
 * each load, followed by the `sid` of the ad unit, so hooks must hold both.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Android only; every load names the app and the ad unit.
class smaato_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // There is no check for a missing `pid` here, as the descriptor sets `init_needs_pid`.
  void start(const init_params& params) override { call("init", params.pid); }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(hooks.init_params);
    add.banner(hooks.banner_params);
    add.interstitial(hooks.interstitial_params, "");
    // Two labels are given and none for readiness, which the descriptor leaves to events with
    // `ready_by_events`.
    add.ads(ad_type::interstitial_video, hooks.video_params, {"Load video", "Show video"});
    add.rewarded(hooks.rewarded_video_params);
  }
};

}  // namespace

network smaato_network() {
  return {.key = "smaato",
          .make_adapter = adapter_of<smaato_adapter>,
          .stores = plugin_stores::android,
          .init_needs_pid = true,
          .logs_init = init_logging::always,
          .ads = {{ad_type::interstitial, {.load = {pid, sid}}},
                  {ad_type::interstitial_video, {.load = {pid, sid}}},
                  {ad_type::banner, {.load = {pid, sid, yAlign, banner_size}}},
                  {ad_type::rewarded_video, {.load = {pid, sid}}}},
          .ready_by_events = true,
          .event_name = "SmaatoEvent"};
}

}  // namespace zumbelo
