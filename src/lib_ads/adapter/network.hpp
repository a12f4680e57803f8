#pragma once

#include <memory>

#include "lib_ads/adapter/event_words.hpp"
#include "lib_ads/provider_lib.hpp"

namespace zumbelo {

/// A value of the hook that is passed to a plugin.
struct call_argument {
  ad_id (*read)(const hook&);
  /// Without it the call is not made.
  bool required = true;
};

/// The arguments by name, for describing a network.
namespace hook_fields {
inline constexpr call_argument pid{[](const hook& entry) { return entry.pid; }};
inline constexpr call_argument sid{[](const hook& entry) { return entry.sid; }};
inline constexpr call_argument tid{[](const hook& entry) { return entry.tid; }};
inline constexpr call_argument optional_pid{pid.read, false};
inline constexpr call_argument optional_sid{sid.read, false};
inline constexpr call_argument yAlign{
    [](const hook& entry) { return ad_id{to_string(entry.yAlign)}; }};
inline constexpr call_argument banner_size{[](const hook& entry) { return ad_id{entry.size}; }};
}  // namespace hook_fields

enum class ad_call { load, is_loaded, show };

/// How a network's plugin is asked for one type of ad.
struct ad_calls {
  /// The arguments of the three functions.
  std::vector<call_argument> load;
  std::vector<call_argument> is_loaded;
  std::vector<call_argument> show;
  /// Shows only what the plugin says is loaded, as every network does with rewarded videos.
  bool asks_first = false;
  /// The plugin keeps its own ads loaded, so a load is answered at once with what it has.
  bool loads_itself = false;
  /// The functions that do not have their usual names.
  std::map<ad_call, std::string> names;
  /// Goes before the arguments, for a plugin with the same functions for all types.
  std::optional<std::string> kind;
};

enum class plugin_stores {
  ios_and_android,
  android,
  /// The network's own published plugin, which is in every build and has no debug mode.
  all,
};

/// Which calls of `init` are counted for analytics, up to the one that starts the adapter.
enum class init_logging {
  when_started,
  /// Those with a `pid`; one without still starts the adapter, silently.
  with_pid,
  /// Also those that do not start it for lack of a `pid`.
  always,
};

/// What sets an ad network apart, as far as a table can say it; its adapter class says the rest.
struct network {
  std::string key;
  std::unique_ptr<provider_lib> (*make_adapter)(lib_ads_utils&, const network&);

  std::string plugin = "plugin.tarvik.lib_ads." + key;
  plugin_stores stores = plugin_stores::ios_and_android;
  /// Its entry in `tarvikLib`, which serves where there is no plugin.
  std::optional<std::string> library_entry;
  /// `SetDebugMode` takes a second switch, which starts off.
  bool has_api_debug = false;
  /// An `init` without `pid` does not count, so that a later one may.
  bool init_needs_pid = false;
  init_logging logs_init = init_logging::when_started;
  /// Without a plugin there is nothing to hear, so it does not listen for its events.
  bool listens_only_with_plugin = false;
  /// Counts a load or a show for analytics even when the hook lacks the id that the call needs.
  bool logs_every_call = false;
  /// Counts for analytics the answers that the adapter gives to loads by itself, as if its plugin
  /// had given them.
  bool logs_own_answers = false;

  std::map<ad_type, ad_calls> ads;
  /// The plugin cannot be asked whether a video is loaded; its events tell.
  bool ready_by_events = false;
  /// Wants to know when the game starts, is put away, comes back and ends.
  bool hears_system_events = true;

  std::string event_name;
  /// Where they differ from the standard words of the types in `ads`.
  std::vector<event_word> own_words;
  std::string status_field = "status";
  /// Holds why an interstitial did not load; absent when the plugin does not say.
  std::optional<std::string> info_field = "info";
  bool checks_provider = true;

  std::string function_name(ad_type type, ad_call call) const;
  /// All the words that it knows.
  std::vector<event_word> words() const;
};

template <class Adapter>
std::unique_ptr<provider_lib> adapter_of(lib_ads_utils& utils, const network& description) {
  return std::make_unique<Adapter>(utils, description);
}

}  // namespace zumbelo
