/*
 * Adapts AdColony to the shared adapter by passing the app id, the full zone list and the consent
 * flags in one `init` call. Test mode is set right after that call except on iTunes builds, and
 * again on every platform when the network's own success event for `init` arrives.
 */
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Is told all its zones at the start, and keeps its test mode only once it has started.
class adcolony_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params& params) override {
    std::vector<std::string> zones = params.all_sids;
    // The list of all ids wins; only when it is empty is the single id split, so "a,b" gives the
    // zones "a" and "b". Empty pieces are then removed.
    if (zones.empty() && params.sid) zones = split(*params.sid, ",");
    std::erase(zones, "");
    if (!params.pid || (!params.sid && zones.empty())) return;
    call("init", params.pid, zones, utils.gdpr_consent, utils.gdpr_request);
    if (build.targetPlatform != app_store::itunes) call("set_test_mode", build.ads_test_mode);
  }

  void on_adsRequest(const nlohmann::json& event) override {
    network_adapter::on_adsRequest(event);
    // Provider, type and status must all match, because events for loads and shows pass through
    // here too.
    if (field(event, "provider") == provider && field(event, "type") == "init" &&
        field(event, "status") == "success") {
      call("set_test_mode", build.ads_test_mode);
    }
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(hooks.init_params);
    add.interstitial(hooks.interstitial_params);
    add.rewarded(hooks.rewarded_video_params);
    add.call("Test mode ON", "set_test_mode", true);
    add.call("Test mode OFF", "set_test_mode", false);
  }
};

}  // namespace

network adcolony_network() {
  return {.key = "adcolony",
          .make_adapter = adapter_of<adcolony_adapter>,
          .ads = {{ad_type::interstitial, {.load = {sid, optional_pid}}},
                  {ad_type::rewarded_video, {.load = {sid, optional_pid}, .show = {sid}}}},
          .event_name = "AdColonyEvent"};
}

}  // namespace zumbelo
