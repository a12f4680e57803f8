/*
 * Describes the `onemobile` network and starts it with a single id. Interstitials and banners are
 * loaded by `pid` and `sid` together, a banner also by position and size.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Android only, and without videos.
class onemobile_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  // `pid` is passed on unchecked here; the descriptor asks for it with `init_needs_pid`.
  void start(const init_params& params) override { call("init", params.pid); }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(hooks.init_params);
    add.banner(hooks.banner_params);
    add.interstitial(hooks.interstitial_params, "");
  }
};

}  // namespace

network onemobile_network() {
  return {.key = "onemobile",
          .make_adapter = adapter_of<onemobile_adapter>,
          .stores = plugin_stores::android,
          .init_needs_pid = true,
          .logs_init = init_logging::always,
          .ads = {{ad_type::interstitial, {.load = {pid, sid}}},
                  {ad_type::banner, {.load = {pid, sid, yAlign, banner_size}}}},
          .event_name = "OnemobileEvent"};
}

}  // namespace zumbelo
