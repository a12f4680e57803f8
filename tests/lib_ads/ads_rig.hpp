#pragma once

#include <gmock/gmock.h>

#include "core/storage/json_fields.hpp"
#include "lib_ads/mediation.hpp"
#include "lib_ads/plugin_stand_in.hpp"
#include "services/gate/parental_gate.hpp"
#include "support/test_context.hpp"

namespace zumbelo {

using lines = std::vector<std::string>;

/// A hook with the ids "P", "S" and "T"; `more` adds members or replaces them.
nlohmann::json hook_of(std::string_view provider, std::string_view type,
                       const nlohmann::json& more = nlohmann::json::object());
/// A document with these hooks for every store, in this order unless they have priorities.
nlohmann::json document_of(const std::vector<nlohmann::json>& hooks);

/// Takes the lines and leaves the list empty.
inline lines take(lines& heard) {
  return std::exchange(heard, {});
}

/// An adapter that offers every type and notes what it is asked, as "load admob".
class scripted_provider : public provider_lib {
 public:
  scripted_provider(lib_ads_utils& shared, std::string_view key, lines& calls);

  /// Answers every load from inside the call; without a value, loads wait for `say`.
  std::optional<bool> fills = true;
  bool video_ready = true;
  /// Whether a video that was ready is still there when it is to be shown.
  bool shows_video = true;
  init_params started_with;

  void say(ad_unit unit, unit_action action, bool success = false) const {
    raise({.unit = unit, .action = action, .success = success});
  }

  void init(const init_params& params) override { started_with = params; }
  void load_interstitial(const hook& entry) override { load(entry); }
  void load_video(const hook& entry) override { load(entry); }
  void load_rewarded_video(const hook& entry) override { load(entry); }
  void load_banner(const hook& entry) override { load(entry); }
  void load_panel(const hook& entry) override { load(entry); }
  void show_interstitial(const hook&) override { note("show"); }
  void show_video(const hook&) override { note("show"); }
  bool show_rewarded_video(const hook&) override {
    note("show");
    return shows_video;
  }
  void show_panel(const hook&) override { note("show"); }
  void hide_banner(const hook&) override { note("hide"); }
  bool is_rewarded_video_ready(const hook&) override { return video_ready; }

 private:
  void note(const std::string& call) { calls_.push_back(call + " " + provider); }
  void load(const hook& entry);

  lines& calls_;
};

/// The mediation without a game around it, over plugins that fill, with every network enabled.
struct ads_rig : test_context {
  explicit ads_rig(const build_choice& build = {},
                   const std::function<void(runtime_options&)>& adjust_device = {});
  ~ads_rig();

  /// Makes a new mediation, as a new run does. A document is stored as freshly downloaded.
  void load(const nlohmann::json& document = nullptr);
  /// Loads it with a scripted adapter for each of "tarvik", "admob", "kidoz" and "vungle".
  void load_scripted(const nlohmann::json& document);
  /// Runs until every unit has made its first pass.
  void warm_up() { wait(12s); }
  /// Runs frames until no web request is pending.
  void settle();
  void pass_time(std::chrono::seconds time);
  void tap(point at);
  /// Where the topmost text that reads so is.
  std::optional<point> find_text(std::string_view words);

  /// The calls since the last time, as `name("argument",2)`.
  lines plugin_calls();

  parental_gate gate{game};
  plugin_stand_in stand_in{game};
  scope tasks{platform};
  std::unique_ptr<mediation> core;
  std::map<std::string, scripted_provider*> scripted;
  lines calls;
  /// Every `rewarded_video_event` of a playback's end.
  std::vector<bool> rewards;
};

}  // namespace zumbelo
