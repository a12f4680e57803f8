/*
 * Adapts Appodeal, whose plugin has one `load`, `isLoaded` and `show` for all types and takes the
 * type as an argument. With `auto_cache` on, the plugin fetches ads unasked, so a banner load
 * becomes a readiness check followed by a show, and the plugin's own load results are kept from
 * the shared reporting. `start` must name the wanted types up front, since those are what the
 * plugin is told to support.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using enum ad_step;
using nlohmann::json;

/// The plugin loads and refills every type by itself.
constexpr bool auto_cache = true;

// Gives every type the same function names and tells them apart by `kind`, so an interstitial and
// a video both go through "show".
ad_calls calls_for(const char* kind) {
  return {
      .asks_first = true,
      .loads_itself = auto_cache,
      .names = {{ad_call::load, "load"}, {ad_call::is_loaded, "isLoaded"}, {ad_call::show, "show"}},
      .kind = kind};
}

/// Drives the network's own published plugin, which has one set of functions for all types.
class appodeal_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

  void load_banner(const hook& entry) override {
    if (!auto_cache) return load(ad_type::banner, entry);
    log("banner_load");
    // Nothing is requested here: the plugin is asked whether it already holds a banner, and if so
    // it is shown at once.
    const bool available = call("isLoaded", "banner", banner_options(entry)) == true;
    if (available) {
      show_banner(entry);
    } else {
      print("banner not available - load");
    }
    // The answer has to be given by hand, because `report` drops the plugin's own loaded and
    // failed events while `auto_cache` is on.
    answer_load(ad_type::banner, available);
  }

  void show_banner(const hook& entry) override {
    // Checked again here because this method is also called on its own, as by the debug button.
    if (!is_loaded(ad_type::banner, entry)) return print("banner not available - show");
    call("show", "banner", banner_options(entry));
  }

  void hide_banner(const hook&) override { call("hide", "banner"); }

 private:
  // A list of one pair whose first item is a string becomes a JSON object, here with the single
  // key "yAlign".
  static json banner_options(const hook& entry) { return {{"yAlign", to_string(entry.yAlign)}}; }

  void start(const init_params& params) override {
    // The app key is dereferenced below, so a missing one must end the start here.
    if (!params.pid) return;
    json options{
        {"appKey", *params.pid}, {"testMode", build.ads_test_mode}, {"autoCacheAds", auto_cache}};
    for (const ad_type type : {ad_type::banner, ad_type::interstitial, ad_type::rewarded_video}) {
      if (!auto_cache || !params.types.contains(type)) continue;
      // The key does not exist before the first `push_back`, which turns the null entry into an
      // array. If no type matches, the option is left out altogether.
      options["supportedAdTypes"].push_back(plugin_type(unit_of(type)));
    }
    // The listener goes by the name under which the plugin's calls to it arrive.
    call("init", description.event_name, options);
  }

  // The plugin refills on its own schedule, so its loaded and failed events need not belong to any
  // load asked for here. They are dropped under `auto_cache`; shows, closes and the rest pass
  // through.
  void report(const event_word& word, const json& event) override {
    const bool answers_load = word.step == loaded || word.step == noads;
    if (!auto_cache || !answers_load) network_adapter::report(word, event);
  }

  std::string not_ready_line(ad_type type, const hook&) const override {
    return fmt::format("{} not available", plugin_type(unit_of(type)));
  }

  // The buttons use empty hooks, since ads are chosen by type here and need no ids; only the app
  // key is required.
  void add_buttons(adapter_buttons& add, const test_hooks&) override {
    add.init({.pid = build.appodeal_test_app_key});
    add.column.button("Load banner", [this] { load_banner({}); });
    add.column.button("Show banner", [this] { show_banner({}); });
    add.column.button("Hide banner", [this] { hide_banner({}); });
    add.ads(ad_type::banner, {}, {.ready = "Banner ready"});
    add.interstitial({});
    add.ads(ad_type::rewarded_video, {}, {"Load rewarded", "Show rewarded", "Rewarded ready"});
  }
};

}  // namespace

// The event name equals the plugin's name and is also what `start` hands over as the listener.
// Status and details are read from "phase" and "response", and events are taken without a provider
// check.
network appodeal_network() {
  return {.key = "appodeal",
          .make_adapter = adapter_of<appodeal_adapter>,
          .plugin = "plugin.appodeal",
          .stores = plugin_stores::all,
          .logs_init = init_logging::with_pid,
          .ads = {{ad_type::interstitial, calls_for("interstitial")},
                  {ad_type::banner, calls_for("banner")},
                  {ad_type::rewarded_video, calls_for("rewardedVideo")}},
          .hears_system_events = false,
          .event_name = "plugin.appodeal",
          .own_words = {{ad_unit::interstitial, noads, "failed"},
                        {ad_unit::interstitial, displayed, "displayed"},
                        {ad_unit::banner, noads, "failed"},
                        {ad_unit::video, noads, "failed"},
                        {ad_unit::video, displayed, "playbackBegan"},
                        {ad_unit::video, finished, "playbackEnded"},
                        // Without it, a video left early would end nowhere, and the list would
                        // wait for it for good.
                        {ad_unit::video, closed, "closed"},
                        {ad_unit::video, error, unreported},
                        {ad_unit::video, aborted, unreported}},
          .status_field = "phase",
          .info_field = "response",
          .checks_provider = false};
}

}  // namespace zumbelo
