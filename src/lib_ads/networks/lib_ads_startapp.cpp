/*
 * Describes the `startapp` network and starts it with one id. After that its ads are requested
 * without ids, and a banner passes just its vertical position.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Android only; needs no id once it has started.
class startapp_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params& params) override {
    // Without a `pid` the command is skipped silently.
    if (params.pid) call("init", params.pid);
  }

  void add_buttons(adapter_buttons& add, const test_hooks&) override {
    // The id comes from the build, so the test hooks are not needed.
    add.init({.pid = build.startapp_test_app_id});
    add.banner({});
    add.interstitial({});
    add.rewarded({});
  }
};

}  // namespace

network startapp_network() {
  return {.key = "startapp",
          .make_adapter = adapter_of<startapp_adapter>,
          .stores = plugin_stores::android,
          .ads = {{ad_type::interstitial, {}},
                  {ad_type::banner, {.load = {yAlign}}},
                  {ad_type::rewarded_video, {}}},
          .event_name = "StartAppEvent"};
}

}  // namespace zumbelo
