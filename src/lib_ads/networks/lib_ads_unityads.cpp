/*
 * Describes the `unityads` network and adapts it to the shared ad code. A skippable video and a
 * rewarded video are loaded, asked for and shown by `sid`. Beyond the inherited work, the adapter
 * logs readiness answers and unexpected placement types, and keeps the state of the API debug
 * switch.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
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

  bool is_loaded(ad_type type, const hook& entry) override {
    // The base class is asked once and its answer is returned unchanged; the line is printed for
    // rewarded videos alone.
    const bool ready = network_adapter::is_loaded(type, entry);
    if (type == ad_type::rewarded_video) print(fmt::format("is_rewarded_video_ready: {}", ready));
    return ready;
  }

 private:
  void start(const init_params& params) override {
    // `pid` is not checked here, since the descriptor sets `init_needs_pid`.
    call("init", params.pid, build.ads_test_mode, utils.gdpr_consent, utils.gdpr_request);
  }

  void on_adsRequest(const nlohmann::json& event) override {
    network_adapter::on_adsRequest(event);
    const nlohmann::json& type = field(event, "type");
    // The event has been handled by now, and this part just logs. Events of other providers are
    // left out. A type of "banner" prints "placement type not set yet: banner", and a value that
    // is no text is printed as JSON.
    if (field(event, "provider") == provider && type != "interstitial" && type != "rewardedVideo") {
      print("placement type not set yet: " + as_text(type).value_or(type.dump()));
    }
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(init_params::from(hooks.video_params));
    add.ads(ad_type::interstitial_video, hooks.video_params,
            {"Load video", "Show video", "is Video Ready"});
    add.rewarded(hooks.rewarded_video_params, "is Rewarded Ready");
    add.column.switch_button(api_debug_label(), [this] {
      // The flag is flipped while the arguments are built, so the label returned afterwards
      // already fits the new state.
      call("SetDebugMode", build.debug, api_debug_ = !api_debug_);
      return api_debug_label();
    });
  }

  // Names what the next press will do, not the present state.
  const char* api_debug_label() const {
    return api_debug_ ? "Disable API debug" : "Enable API debug";
  }

  bool api_debug_ = false;
};

}  // namespace

network unityads_network() {
  // A closed interstitial arrives here as "finished", which must not be taken for the `finished`
  // step.
  return {.key = "unityads",
          .make_adapter = adapter_of<unityads_adapter>,
          .has_api_debug = true,
          .init_needs_pid = true,
          .listens_only_with_plugin = true,
          .logs_every_call = true,
          .ads = {{ad_type::interstitial_video,
                   {.load = {sid}, .is_loaded = {sid}, .show = {sid}, .asks_first = true}},
                  {ad_type::rewarded_video, {.load = {sid}, .is_loaded = {sid}, .show = {sid}}}},
          .hears_system_events = false,
          .event_name = "UnityAdsEvent",
          .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::interstitial, closed, "finished"},
                        {ad_unit::interstitial, clicked, unreported},
                        {ad_unit::video, error, unreported},
                        {ad_unit::video, clicked, unreported}},
          .info_field = std::nullopt};
}

}  // namespace zumbelo
