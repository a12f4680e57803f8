/*
 * Describes the `superawesome` network, whose three ad types share one set of call fields.
 * Starting it sends `init` and then the test mode and, where the build wants it, the parental
 * gate. The debug buttons can change both settings again later.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using enum ad_step;
using hook_fields::pid;

// Built afresh for each ad type, so changing it changes all three.
ad_calls by_placement() {
  return {.load = {pid}, .is_loaded = {pid}, .show = {pid}};
}

/// Names the placement in every call, and brings a parental gate of its own.
class superawesome_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params&) override {
    call("init");
    // Test mode is sent even when it is off, but the gate is sent only to switch it on.
    call("set_test_mode", build.ads_test_mode);
    if (build.parental_gate) call("set_parental_gate_mode", true);
  }

  std::string not_ready_line(ad_type, const hook& entry) const override {
    // `pid` is optional, and reading an empty one directly would throw or be undefined. With `pid`
    // "77" the line reads "Rewarded not ready 77".
    return "Rewarded not ready " + entry.pid.value_or("");
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.column.start_at(0);
    add.init({});
    add.interstitial(hooks.interstitial_params);
    add.ads(ad_type::interstitial_video, hooks.video_params,
            {"Load video", "Show video", "Video ready"});
    add.ads(ad_type::rewarded_video, hooks.rewarded_video_params,
            {"Load rewarded", "Show rewarded", "Rewarded ready"});
    add.call("Parental gate on", "set_parental_gate_mode", true);
    add.call("Parental gate off", "set_parental_gate_mode", false);
    add.column.gap();
    add.call("Test mode on", "set_test_mode", true);
    add.call("Test mode off", "set_test_mode", false);
    add.column.gap();
    add.call("Check webview", "check_webview");
    // The state lives in the callback itself, hence `mutable`. It starts off: the first press
    // sends true and returns the "Disable" label, the second sends false.
    add.column.switch_button("Enable webview chk", [this, on = false]() mutable {
      call("set_webview_check", on = !on);
      return on ? "Disable webview chk" : "Enable webview chk";
    });
  }
};

}  // namespace

network superawesome_network() {
  return {.key = "superawesome",
          .make_adapter = adapter_of<superawesome_adapter>,
          .ads = {{ad_type::interstitial, by_placement()},
                  {ad_type::interstitial_video, by_placement()},
                  {ad_type::rewarded_video, by_placement()}},
          .hears_system_events = false,
          .event_name = "SuperawesomeEvent",
          .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::video, closed, "closed"},
                        {ad_unit::video, aborted, unreported}}};
}

}  // namespace zumbelo
