/*
 * Adapts Chartboost over either a plugin or the shared library, which serves interstitials only.
 * Where videos are not available, a load is answered with a made-up "noads" event and library
 * commands for videos give null, so callers meet an ordinary lack of ads. System events are
 * forwarded by hand only for the library outside iTunes builds.
 */
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"
#include "platform/device/plugins.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

/// Only its interstitials go through `tarvikLib`, and some of its plugins have no videos.
class chartboost_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

  void load(ad_type type, const hook& entry) override {
    network_adapter::load(type, entry);
    // With no `load_video` function nothing would ever answer the load, so a "noads" event is sent
    // over the bus under the network's own event name, just as a real one would arrive.
    if (type != ad_type::rewarded_video || plugin_has("load_video")) return;
    const nlohmann::json no_fill{
        {"provider", provider}, {"type", "rewardedVideo"}, {"status", "noads"}};
    game.platform.events().dispatch(plugin_event{description.event_name, no_fill});
  }

  /// The interstitial is asked about only just before it is shown.
  bool is_loaded(ad_type type, const hook& entry) override {
    const bool ready = network_adapter::is_loaded(type, entry);
    if (type == ad_type::interstitial) print(fmt::format("show_interstitial {}", ready));
    return ready;
  }

  void onSystemEvent(system_event_type type) override {
    network_adapter::onSystemEvent(type);
    // The plugin and the iTunes builds get no lifecycle calls from here; the base class has
    // already seen the event.
    if (has_plugin() || build.targetPlatform == app_store::itunes) return;
    if (type == system_event_type::suspend) call("on_pause");
    if (type == system_event_type::resume) call("on_resume");
    if (type == system_event_type::exit) call("destroy");
  }

 private:
  void start(const init_params& params) override {
    // Both ids are required, and without the plugin there is no start call at all.
    if (has_plugin() && params.pid && params.sid) call("init", params.pid, params.sid);
  }

  std::string not_ready_line(ad_type type, const hook& entry) const override {
    // An interstitial's readiness has already been printed by `is_loaded`, so a second line is
    // left out.
    return type == ad_type::interstitial ? "" : network_adapter::not_ready_line(type, entry);
  }

  nlohmann::json command(const std::string& name, nlohmann::json args) override {
    // Matches any name containing lowercase "video", such as "load_video"; the null result never
    // equals `true`, so a video does not pass as ready.
    if (name.find("video") != std::string::npos) return nullptr;
    return network_adapter::command(name, std::move(args));
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    add.init(init_params::from(hooks.interstitial_params));
    add.interstitial(hooks.interstitial_params, "");
    add.ads(ad_type::rewarded_video, hooks.rewarded_video_params,
            {"Load Rewarded", "Show Rewarded", "Rewarded Ready", "video ready"});
    add.column.button("SDK logging", [this] {
      // The assignment passes the new value, so the first press sends true and the next false.
      // Without the plugin the flag stays as it was.
      if (has_plugin()) call("SetSDKLogging", sdk_logging_ = !sdk_logging_);
    });
  }

  bool sdk_logging_ = false;
};

}  // namespace

// Only the interstitial calls are renamed, to "load", "isLoaded" and "show"; videos keep the
// default names, which is why `load` looks for "load_video". Events have no info field.
network chartboost_network() {
  return {.key = "chartboost",
          .make_adapter = adapter_of<chartboost_adapter>,
          .library_entry = "Chartboost",
          .ads = {{ad_type::interstitial,
                   {.asks_first = true,
                    .names = {{ad_call::load, "load"},
                              {ad_call::is_loaded, "isLoaded"},
                              {ad_call::show, "show"}}}},
                  {ad_type::rewarded_video, {}}},
          .event_name = "ChartboostEvent",
          .info_field = std::nullopt};
}

}  // namespace zumbelo
