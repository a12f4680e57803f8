/*
 * Translates the shared ad calls for AdMob into the forms of two back ends: a plugin that takes
 * booleans, and an older-style library that takes words such as "test" or "dff". Most methods
 * branch on `has_plugin()`, while `command` rewrites names and arguments for the library. For
 * rewarded videos the library path relies on the flag `rewarded_video_preloaded`, which is cleared
 * when a load begins and refreshed on resume.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "lib_ads/adapter/network_adapter.hpp"
#include "lib_ads/networks/networks.hpp"

namespace zumbelo {
namespace {

using namespace hook_fields;
using enum ad_step;
using nlohmann::json;

/// Has native ads as well, and a second back end in `tarvikLib` that takes words for its flags.
class admob_adapter : public network_adapter {
 public:
  using network_adapter::network_adapter;

  void load_banner(const hook& entry) override {
    // Without an id nothing is called or logged, so the caller hears no answer from here.
    if (!entry.pid) return;
    log("banner_load");
    if (has_plugin()) {
      // A hook without its own banner width gets the full width of the game's edges.
      call("load_banner", entry.pid, build.ads_test_mode, build.child_directed, build.dff,
           entry.yAlign, to_string(build.orientation), entry.banner_size,
           entry.banner_width.value_or(game.edges().width()), entry.banner_height, top_inset_px());
      return;
    }
    const char* child = build.child_directed ? "child_directed" : "no";
    if (is_ios()) {
      // The iOS library picks its banner by orientation, "smart_l" or "smart_p", and takes no
      // alignment from the hook; the other branch passes `yAlign` last.
      const bool landscape = build.orientation == screen_orientation::landscape;
      call("load_banner", entry.pid, mode(), child, landscape ? "smart_l" : "smart_p", 0, 0);
    } else {
      call("load_banner", entry.pid, mode(), child, word_if(build.dff, "dff"), nullptr,
           entry.yAlign);
    }
  }

  void destroy_banner(const hook&) override {
    if (!plugin_has("destroy_banner")) return print("admob.destroy_banner not implemented");
    call("destroy_banner");
  }

  void load_native_ad(const hook& entry) override {
    if (!entry.pid) return;
    log("native_ad_load");
    if (!plugin_has("load_native_ad")) return print("load_native_ad: no native ads implementation");
    call("load_native_ad", entry.pid, build.ads_test_mode, build.child_directed, build.dff,
         entry.yAlign, to_string(build.orientation));
  }

  void show_native_ad() override {
    if (!plugin_has("show_native_ad")) return print("show_native_ad: no native ads implementation");
    call("show_native_ad");
  }

  bool is_loaded(ad_type type, const hook& entry) override {
    // Without the plugin, readiness is read from the flag instead of being asked for, so it is
    // only as fresh as the last load or resume.
    if (type == ad_type::rewarded_video && !has_plugin()) return rewarded_video_preloaded;
    return network_adapter::is_loaded(type, entry);
  }

  void onSystemEvent(system_event_type type) override {
    network_adapter::onSystemEvent(type);
    // The teardown call goes to the library on every platform, unlike pause and resume, which
    // `pause_admob` leaves out on iOS.
    if (type == system_event_type::exit && !has_plugin()) call("on_destroy");
    if (type == system_event_type::suspend) pause_admob(true);
    if (type == system_event_type::resume) {
      pause_admob(false);
      // Comparing with `true` turns null or any other non-boolean answer into "not loaded".
      rewarded_video_preloaded = call("is_video_loaded") == true;
    }
  }

 private:
  // A flag that is off becomes JSON null, which keeps its place so that later arguments do not
  // shift.
  static json word_if(bool on, const char* word) { return on ? json(word) : json(); }

  bool is_ios() const { return build.targetPlatform == app_store::itunes; }
  const char* mode() const { return build.ads_test_mode ? "test" : "production"; }

  // Rounds up, so the banner never starts inside the inset: a safe top of 10.5 over an actual top
  // of 0 at scale 3 is 31.5, which gives 32 pixels. On iOS it is 0.
  int top_inset_px() const {
    const screen& display = game.platform.screen();
    const double inset = is_ios() ? 0 : display.safe_area().top - display.actual().top;
    return static_cast<int>(std::ceil(inset * display.scale()));
  }

  void start(const init_params& params) override {
    if (!has_plugin()) return;
    // The test devices are set even when there is no id and `init` is skipped.
    if (params.sid) call("init", params.sid, utils.gdpr_consent, utils.gdpr_request);
    call("set_test_devices", utils.get_test_devices());
  }

  void pause_admob(bool paused) {
    if (!has_plugin() && !is_ios()) call(paused ? "on_pause" : "on_resume");
  }

  // Adjusts calls for the library: readiness questions are renamed and lose their own arguments,
  // and loads gain three words at the end.
  json command(const std::string& name, json args) override {
    if (name == "is_interstitial_loaded" || name == "is_video_loaded") {
      // The library takes the callback for its answer after four empty arguments.
      const char* question = name == "is_video_loaded" ? "isVideoLoaded" : "isLoaded";
      return network_adapter::command(question, json::array_t(4));
    }
    // Cleared before the load goes out, so that an earlier video is not reported as ready in the
    // meantime.
    if (name == "load_video") rewarded_video_preloaded = false;
    if (name == "load_video" || name == "load_interstitial") {
      // `args` must be a JSON array, since `insert` throws on other kinds. In test mode with only
      // `dff` on, an array holding the id becomes id, "test", null, "dff".
      args.insert(args.end(), {mode(), word_if(build.child_directed, "child_directed"),
                               word_if(build.dff, "dff")});
    }
    return network_adapter::command(name, std::move(args));
  }

  void add_buttons(adapter_buttons& add, const test_hooks& hooks) override {
    // `hooks` is captured by copy because the buttons are pressed after this method has returned.
    // The old banner is destroyed first, so that the new edge takes effect on a fresh one.
    const auto show_at = [this, hooks](banner_align edge) {
      hook entry = hooks.banner_params;
      entry.yAlign = edge;
      destroy_banner(entry);
      load_banner(entry);
    };
    add.init(init_params::from(hooks.interstitial_params));
    add.column.button("Show banner top", [show_at] { show_at(banner_align::top); });
    add.column.button("Show banner bot", [show_at] { show_at(banner_align::bottom); });
    add.column.button("Hide banner", [this] { hide_banner({}); });
    add.column.button("Destroy banner", [this] { destroy_banner({}); });
    add.column.gap();
    add.interstitial(hooks.interstitial_params);
    add.rewarded(hooks.rewarded_video_params);
    add.test_devices();
    add.column.button("Ad Inspector", [this] {
      if (!plugin_has("open_ad_inspector")) return print("ad inspector not available");
      call("open_ad_inspector");
    });
  }
};

}  // namespace

// Native ads are not in `ads`, as they have their own load and show methods; their events are
// mapped by hand below, with "opened" counting as displayed.
network admob_network() {
  return {.key = "admob",
          .make_adapter = adapter_of<admob_adapter>,
          .library_entry = "Admob",
          .ads = {{ad_type::interstitial, {.load = {pid}, .asks_first = true}},
                  {ad_type::banner, {}},
                  {ad_type::rewarded_video, {.load = {pid}}}},
          .event_name = "AdmobEvent",
          .own_words = {{ad_unit::native_ad, loaded, "loaded"},
                        {ad_unit::native_ad, noads, "noads"},
                        {ad_unit::native_ad, closed, "closed"},
                        {ad_unit::native_ad, displayed, "opened"}}};
}

}  // namespace zumbelo
