/*
 * Describes the `inmobi` network and starts it with the account id of the build. `pid` is the
 * field that load, readiness and show calls carry, so two placements of one type can be tested
 * side by side. The second row of buttons appears when the hooks hold a second set of parameters.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Starts with the maker's account, and names the placement in every call.
class inmobi_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params&) override {
    constexpr bool age_restricted = true;
    // The request flag goes out as a number, the consent value as it is: a request sends and
    // prints 1, none 0.
    const int gdpr = utils.gdpr_request ? 1 : 0;
    print(fmt::format("gdpr: {}", gdpr));
    print(fmt::format("age restricted: {}", age_restricted));
    call("init", build.inmobi_account_id, utils.gdpr_consent, gdpr, age_restricted);
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(init_params::from(hooks.interstitial_params));
    add.interstitial(hooks.interstitial_params);
    if (const auto& second = hooks.interstitial_params_2) {
      add.ads(ad_type::interstitial, *second,
              {"Load interstitial 2", "Show interstitial 2", "Interstitial ready 2"});
    }
    add.rewarded(hooks.rewarded_video_params);
    // An empty optional adds no row, so it is never dereferenced.
    if (const auto& second = hooks.rewarded_video_params_2) {
      add.ads(ad_type::rewarded_video, *second,
              {"Load Rewarded 2", "Show Rewarded 2", "Rewarded Ready 2"});
    }
  }
};

}  // namespace

network inmobi_network() {
  // A banner lists just its load fields, with the placement before the vertical position.
  return {.key = "inmobi",
          .make_adapter = adapter_of<inmobi_adapter>,
          .ads = {{ad_type::interstitial, {.load = {pid}, .is_loaded = {pid}, .show = {pid}}},
                  {ad_type::banner, {.load = {pid, yAlign}}},
                  {ad_type::rewarded_video, {.load = {pid}, .is_loaded = {pid}, .show = {pid}}}},
          .event_name = "InMobiEvent"};
}

}  // namespace zumbelo
