/*
 * Adapts Avocarrot on Android: `init` carries only the test mode, and the placement id travels
 * with each load instead. The rest is description, with renamed readiness calls and the few event
 * words that differ.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;
using enum ad_step;

/// Android only; loads by placement.
class avocarrot_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // The parameters are unused, so a missing id does not stop the start.
  void start(const init_params&) override { call("init", build.ads_test_mode); }

  void add_buttons(adapter_buttons& add, const test_hooks&) override {
    // The same hook serves the init button and the interstitial buttons, so both work from one
    // placement.
    const hook interstitial{.pid = "00000000-0000-4000-8000-000000000002"};
    add.init(init_params::from(interstitial));
    add.banner({.pid = "00000000-0000-4000-8000-000000000001"});
    add.interstitial(interstitial, "");
    add.rewarded({.pid = "00000000-0000-4000-8000-000000000003"});
    add.test_devices();
  }
};

}  // namespace

// Interstitials and videos need only the placement to load, while a banner also sends its
// alignment and size. Their readiness functions end in "_ready", hence the explicit names.
network avocarrot_network() {
  return {.key = "avocarrot",
          .make_adapter = adapter_of<avocarrot_adapter>,
          .stores = plugin_stores::android,
          .ads = {{ad_type::interstitial,
                   {.load = {pid},
                    .asks_first = true,
                    .names = {{ad_call::is_loaded, "is_interstitial_ready"}}}},
                  {ad_type::banner, {.load = {pid, yAlign, banner_size}}},
                  {ad_type::rewarded_video,
                   {.load = {pid}, .names = {{ad_call::is_loaded, "is_video_ready"}}}}},
          .event_name = "AvocarrotEvent",
          .own_words = {{ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::video, error, unreported}}};
}

}  // namespace zumbelo
