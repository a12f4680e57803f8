/*
 * Describes the `mobvista` network and starts it with the id from the hooks plus the app key of
 * the build. Its three ad types are loaded by `sid`; a rewarded video is also asked for and shown
 * by it.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Starts with the maker's app key, and needs a second id to show a rewarded video.
class mobvista_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params& params) override {
    // No `pid`, no `init`: the app key alone does not start the network.
    if (!params.pid) return;
    call("init", params.pid, build.mobvista_app_key, utils.gdpr_consent, utils.gdpr_request);
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(init_params::from(hooks.interstitial_params));
    add.interstitial(hooks.interstitial_params, "Interstitial Ready");
    add.ads(ad_type::interstitial_video, hooks.video_params,
            {"Load Video", "Show Video", "Video Ready"});
    add.rewarded(hooks.rewarded_video_params);
  }
};

}  // namespace

network mobvista_network() {
  // The show fields of a rewarded video are listed with `tid` before `sid`.
  return {
      .key = "mobvista",
      .make_adapter = adapter_of<mobvista_adapter>,
      .ads = {{ad_type::interstitial, {.load = {sid}}},
              {ad_type::interstitial_video, {.load = {sid}}},
              {ad_type::rewarded_video, {.load = {sid}, .is_loaded = {sid}, .show = {tid, sid}}}},
      .event_name = "MobvistaEvent"};
}

}  // namespace zumbelo
