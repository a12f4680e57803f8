/*
 * Describes the `kidoz` network, whose plugin needs two ids to start and none for its ads. Most of
 * the code is the table of words that ties the plugin's status texts to the common ad steps.
 */
#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using enum ad_step;

/// Also reports the banners and panels that its plugin loads unasked, but never shows them.
class kidoz_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

 private:
  void start(const init_params& params) override {
    // With one id missing the call is left out, and nothing is logged here.
    if (params.pid && params.sid) call("init", params.pid, params.sid);
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(hooks.init_params, "Kidoz Init");
    add.interstitial({});
    add.rewarded({}, "is Rewarded Ready");
  }
};

}  // namespace

network kidoz_network() {
  // A word belongs to a unit and a step together, so "failed" can stand for `noads` in four units.
  // A watched video gives "reward" for `finished` and then "closed" for `closed`. Banners and
  // panels have words but no entry in `ads`, as they are heard and not requested. With
  // `info_field` empty, a failure names no field for its reason.
  return {.key = "kidoz",
          .make_adapter = adapter_of<kidoz_adapter>,
          .ads = {{ad_type::interstitial, {}}, {ad_type::rewarded_video, {}}},
          .hears_system_events = false,
          .event_name = "KidozEvent",
          .own_words = {{ad_unit::interstitial, noads, "failed"},
                        {ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::interstitial, clicked, unreported},
                        {ad_unit::banner, loaded, "loaded"},
                        {ad_unit::banner, noads, "failed"},
                        {ad_unit::panel, loaded, "loaded"},
                        {ad_unit::panel, noads, "failed"},
                        {ad_unit::panel, closed, "closed"},
                        {ad_unit::panel, displayed, "displayed"},
                        {ad_unit::video, noads, "failed"},
                        {ad_unit::video, finished, "reward"},
                        {ad_unit::video, closed, "closed"},
                        {ad_unit::video, displayed, "displayed"},
                        {ad_unit::video, error, unreported},
                        {ad_unit::video, aborted, unreported},
                        {ad_unit::video, clicked, unreported}},
          .info_field = std::nullopt,
          .checks_provider = false};
}

}  // namespace zumbelo
