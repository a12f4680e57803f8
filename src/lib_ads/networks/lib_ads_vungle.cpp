/*
 * Describes the `vungle` network and guards its loads on iOS with a timer. `load` sets a check for
 * the ad's unit, `report` removes it when an answer arrives, and otherwise the check asks the
 * plugin and answers in its place. The debug buttons depend on which functions the plugin has.
 */
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;

/// Is told all its placements at the start. On iOS it may leave a load unanswered, so it is asked.
class vungle_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

  void load(ad_type type, const hook& entry) override {
    if (has_plugin() && entry.sid && build.targetPlatform == app_store::itunes) {
      // The check is set before the load, so that an answer given during the load can still remove
      // it.
      set_loaded_check_timer(type, entry);
    }
    network_adapter::load(type, entry);
  }

  void onSystemEvent(system_event_type type) override {
    network_adapter::onSystemEvent(type);
    // Pending checks are dropped, so none answers after the exit.
    if (type == system_event_type::exit) load_checks_.clear();
  }

 private:
  void start(const init_params& params) override {
    // Printed before the test below, so the list is visible even when the start is refused.
    game.utils.print_r(params.all_sids, "placements");
    if (!params.pid || params.all_sids.empty()) return;
    call("init", params.pid, params.all_sids, utils.gdpr_consent, utils.gdpr_request,
         params.restrict_device_id.value_or(lib_ads_utils::vungle_restrict_device_id), true);
  }

  void set_loaded_check_timer(ad_type type, const hook& entry) {
    // There is one check per unit: a newer load replaces the older check. `entry` is copied, as it
    // is used 15 seconds later.
    load_checks_[unit_of(type)] =
        tasks.after(15s, [this, type, entry] { answer_load(type, is_loaded(type, entry)); });
  }

  void report(const event_word& word, const nlohmann::json& event) override {
    // Removed before the base class reports the word. If a listener loads again at once, its new
    // check stays.
    if (word.step == ad_step::loaded || word.step == ad_step::noads) load_checks_.erase(word.unit);
    network_adapter::report(word, event);
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    init_params params = hooks.init_params;
    params.restrict_device_id = false;
    add.column.start_at(0);
    // The callback copies `params` while the restriction is false; the change below does not reach
    // it.
    add.column.button("Init", [this, params] { init(params); });
    params.restrict_device_id = true;
    add.init(params, "Init - restrict ID");
    add.interstitial(hooks.interstitial_params);
    add.rewarded(hooks.rewarded_video_params);
    add_tools(add.column);
  }

  void add_tools(debug_column& column) {
    if (plugin_has("SetSDKLogging")) {
      column.switch_button("Logging toggle", [this] {
        call("SetSDKLogging", logging_enabled_ = !logging_enabled_);
        return logging_enabled_ ? "Turn SDK logging OFF" : "Turn SDK logging ON";
      });
      column.gap();
    }
    // The toggle reads the status before it sets it, so without the getter neither button is
    // added.
    if (!plugin_has("get_gdpr_status")) return;
    column.button("Get GDPR Status", [this] { print(call("get_gdpr_status").dump()); });
    if (!plugin_has("set_gdpr_status")) return;
    column.switch_button("GDPR Status Toggle", [this] {
      // A status of 1 becomes 4, and any other answer becomes 1. After 1 is sent, the label offers
      // consent 0.
      const int status = call("get_gdpr_status") == 1 ? 4 : 1;
      call("set_gdpr_status", status);
      return status == 1 ? "Set GDPR Consent to 0" : "Set GDPR Consent to 1";
    });
  }

  std::map<ad_unit, slot> load_checks_;
  bool logging_enabled_ = false;
};

}  // namespace

network vungle_network() {
  return {.key = "vungle",
          .make_adapter = adapter_of<vungle_adapter>,
          .logs_every_call = true,
          .ads = {{ad_type::interstitial, {.load = {sid}, .is_loaded = {sid}, .show = {sid}}},
                  {ad_type::rewarded_video, {.load = {sid}, .is_loaded = {sid}, .show = {sid}}}},
          .event_name = "VungleEvent"};
}

}  // namespace zumbelo
