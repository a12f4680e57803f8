#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/settings/settings.hpp"
#include "lib_ads/adapter/network.hpp"
#include "lib_ads/debug/adapter_buttons.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace zumbelo {

/// Drives a network's native plugin as its description says, and turns the plugin's events into
/// `unit_event`s. A network derives from it to start its plugin and to lay out its debug screen.
/// Without a plugin every call is silent.
class network_adapter : public provider_lib {
 public:
  network_adapter(lib_ads_utils& shared, const network& described);

  void init(const init_params& params) final;

  void load_interstitial(const hook& entry) final { load(ad_type::interstitial, entry); }
  void show_interstitial(const hook& entry) final { show(ad_type::interstitial, entry); }
  void load_banner(const hook& entry) override { load(ad_type::banner, entry); }
  void show_banner(const hook&) override;
  void hide_banner(const hook&) override;
  void load_video(const hook& entry) final { load(ad_type::interstitial_video, entry); }
  void show_video(const hook& entry) final { show(ad_type::interstitial_video, entry); }
  void load_rewarded_video(const hook& entry) final { load(ad_type::rewarded_video, entry); }
  bool show_rewarded_video(const hook& entry) final { return show(ad_type::rewarded_video, entry); }
  bool is_rewarded_video_ready(const hook& entry) final {
    return is_loaded(ad_type::rewarded_video, entry);
  }
  void onSystemEvent(system_event_type type) override;

  virtual void load(ad_type type, const hook& entry);
  /// True when the plugin was told to show the ad.
  bool show(ad_type type, const hook& entry);
  virtual bool is_loaded(ad_type type, const hook& entry);

  /// Calls a function of the plugin, or else sends it as a command to `tarvikLib`. An absent
  /// argument is null, and so is the answer when nobody is there to give one.
  template <class... Args>
  auto call(const std::string& function, const Args&... args) {
    return call_with(function, as_array({to_argument(args)...}));
  }

  using provider_lib::print;

  bool has_plugin() const { return has_plugin_; }
  bool plugin_has(const std::string& function) const;

 protected:
  /// Initialises the plugin; once a run.
  virtual void start(const init_params& params) = 0;
  virtual bool can_start(const init_params& params) const;
  virtual bool asks_before_showing(ad_type type) const;
  /// The debug line for an ad that was to be shown and is not there; empty for none.
  virtual std::string not_ready_line(ad_type type, const hook& entry) const;
  /// Sends a plugin function's name and arguments to the network's entry of `tarvikLib`.
  virtual nlohmann::json command(const std::string& name, nlohmann::json args);
  /// The plugin's event, whatever it says.
  virtual void on_adsRequest(const nlohmann::json& event);
  /// The event says something that the network has a word for.
  virtual void report(const event_word& word, const nlohmann::json& event);

  virtual void add_buttons(adapter_buttons& add, const test_hooks& hooks) = 0;

  /// Answers a load without an event of the plugin.
  void answer_load(ad_type type, bool success) const;

  const network& description;
  const settings& build;
  /// By the plugin's events, and false again after a show.
  bool rewarded_video_preloaded = false;

 private:
  // JSON is a parameter, so that only the files that make calls need all of it.
  template <class Value, class Json = nlohmann::json>
  static Json to_argument(const Value& value) {
    return value;
  }
  /// Plugins take the word.
  template <class Json = nlohmann::json>
  static Json to_argument(banner_align align) {
    return Json(std::string(to_string(align)));
  }
  template <class Value, class Json = nlohmann::json>
  static Json to_argument(const std::optional<Value>& value) {
    return value ? Json(*value) : Json();
  }

  bool build_has_plugin() const;
  static nlohmann::json as_array(std::vector<nlohmann::json> items);
  nlohmann::json call_with(const std::string& function, nlohmann::json args);
  /// Absent when the hook lacks an id that the call needs.
  std::optional<nlohmann::json> arguments(ad_type type, std::vector<call_argument> ad_calls::*call,
                                          const hook& entry) const;
  void log_call(ad_type type, std::string_view verb) const;
  void add_debug_buttons(debug_column& column) final;

  const std::vector<event_word> words_;
  const bool has_plugin_;
  bool initialized_ = false;
};

}  // namespace zumbelo
