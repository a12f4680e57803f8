/*
 * Describes the `huawei` network and starts its plugin with the two GDPR values. Interstitials and
 * rewarded videos are both loaded by `pid`, with no code of their own here. The rest is debug
 * buttons, which also set the content rating.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;
using enum ad_step;

/// Android only; loads by ad slot.
class huawei_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // The ids are ignored, so the GDPR values must already be in `utils` when this runs.
  void start(const init_params&) override { call("init", utils.gdpr_consent, utils.gdpr_request); }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.announce_readiness = true;
    add.init({});
    // `hooks` is copied into the callback, because a press comes after the reference has gone.
    // This button only loads; showing and asking are on the row added next.
    add.column.button("Load interstitial image",
                      [this, hooks] { load_interstitial(hooks.interstitial_params_i); });
    add.ads(ad_type::interstitial, hooks.interstitial_params_v,
            {"Load interstitial video", "Show interstitial", "is Interstitial Ready"});
    add.rewarded(hooks.rewarded_video_params, "is Rewarded Ready");
    // The loop variable is a `std::string` so that it can be joined to a literal, and the callback
    // keeps its own copy.
    for (const std::string code : {"W", "PI", "J", "A"}) {
      add.column.button("Set Content " + code, [this, code] {
        print("Set ad content rating: " + code);
        call("set_content_rating", code);
      });
    }
    add.column.button("Clear Content Rating", [this] {
      print("Set ad content rating: UNKNOWN");
      // Sent without an argument, the command clears the rating.
      call("set_content_rating");
    });
  }
};

}  // namespace

network huawei_network() {
  return {.key = "huawei",
          .make_adapter = adapter_of<huawei_adapter>,
          .plugin = "plugin.tarvik.huawei.ads",
          .stores = plugin_stores::android,
          .ads = {{ad_type::interstitial, {.load = {pid}, .asks_first = true}},
                  {ad_type::rewarded_video, {.load = {pid}}}},
          .hears_system_events = false,
          .event_name = "HuaweiAdsEvent",
          .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::video, aborted, unreported},
                        {ad_unit::video, cancelled, "show_video_cancelled"}}};
}

}  // namespace zumbelo
