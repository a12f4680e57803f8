/*
 * Turns ad hooks into commands for the `fyber` plugin or library. `fyber_network` supplies the
 * data: the ad types, the stores and the status words of the events. Its `make_adapter` entry
 * creates the adapter, which sends `init` and the banner commands itself and leaves interstitials
 * and rewarded videos to the base class.
 */
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using enum ad_step;

/// A plugin on Android and a part of `tarvikLib` on iOS; it is never asked what it has loaded.
class fyber_adapter : public network_adapter {
 public:
  fyber_adapter(lib_ads_utils& shared, const network& described)
      : network_adapter(shared, described) {
    // The library is put into `utils`, not into the adapter, and replaces one that is already
    // there.
    if (build.nativeExtensions && build.targetPlatform == app_store::itunes) {
      utils.tarvikLib = std::make_unique<native_library>(game.platform);
    }
  }

  void load_banner(const hook& entry) override {
    log("banner_load");
    // The same command has two names: `load_banner` with a plugin and `create_banner` without one.
    call(has_plugin() ? "load_banner" : "create_banner", entry.yAlign,
         to_string(build.orientation));
  }

  void destroy_banner(const hook&) override { call("destroy_banner"); }

  void onSystemEvent(system_event_type type) override {
    network_adapter::onSystemEvent(type);
    // An empty hook will do, as `destroy_banner` ignores its argument.
    if (type == system_event_type::exit) destroy_banner({});
  }

 private:
  void start(const init_params& params) override {
    // If either id is missing, `init` is not sent.
    if (params.pid && params.sid) call("init", params.pid, params.sid);
  }

  bool asks_before_showing(ad_type) const override { return false; }

  void add_buttons(adapter_buttons& add, const test_hooks&) override {
    add.init({.pid = build.fyber_test_app_id, .sid = build.fyber_test_security_token});
    add.banner({});
    add.interstitial({}, "");
    add.ads(ad_type::rewarded_video, {}, {"Load rewarded", "Show rewarded", "Rewarded ready"});
  }
};

}  // namespace

network fyber_network() {
  // Designated initializers must keep the order in which `network` declares its fields, or the
  // code does not compile.
  return {
      .key = "fyber",
      .make_adapter = adapter_of<fyber_adapter>,
      .stores = plugin_stores::android,
      .library_entry = "Fyber",
      .ads = {{ad_type::interstitial, {}}, {ad_type::banner, {}}, {ad_type::rewarded_video, {}}},
      .ready_by_events = true,
      .event_name = "FyberEvent",
      .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                    {ad_unit::interstitial, closed, "show_interstitial_closed"},
                    {ad_unit::interstitial, error, "show_interstitial_error"},
                    {ad_unit::interstitial, clicked, "show_interstitial_clicked"},
                    {ad_unit::video, clicked, unreported}}};
}

}  // namespace zumbelo
