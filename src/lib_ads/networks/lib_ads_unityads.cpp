#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;
using enum ad_step;

/// Has only videos: a skippable one takes the place of an interstitial.
class unityads_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params& params) override {
    call("init", params.pid, build.ads_test_mode, utils.gdpr_consent, utils.gdpr_request);
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(init_params::from(hooks.video_params));
    add.ads(ad_type::interstitial_video, hooks.video_params,
            {"Load video", "Show video", "is Video Ready"});
    add.rewarded(hooks.rewarded_video_params, "is Rewarded Ready");
    add.column.switch_button(api_debug_label(), [this] {
      call("SetDebugMode", build.debug, api_debug_ = !api_debug_);
      return api_debug_label();
    });
  }

  const char* api_debug_label() const {
    return api_debug_ ? "Disable API debug" : "Enable API debug";
  }

  bool api_debug_ = false;
};

}  // namespace

network unityads_network() {
  return {.key = "unityads",
          .make_adapter = adapter_of<unityads_adapter>,
          .has_api_debug = true,
          .init_needs_pid = true,
          .ads = {{ad_type::interstitial_video,
                   {.load = {sid}, .is_loaded = {sid}, .show = {sid}, .asks_first = true}},
                  {ad_type::rewarded_video, {.load = {sid}, .is_loaded = {sid}, .show = {sid}}}},
          .event_name = "UnityAdsEvent",
          .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::interstitial, closed, "finished"},
                        {ad_unit::interstitial, clicked, unreported},
                        {ad_unit::video, error, unreported},
                        {ad_unit::video, clicked, unreported}},
          .info_field = std::nullopt};
}

}  // namespace zumbelo
