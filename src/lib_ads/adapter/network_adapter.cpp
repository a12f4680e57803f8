/*
 * Turns hooks into calls of a network's plugin, and the plugin's events into unit events, guided
 * by the network's table. A load or show first builds its arguments, then goes through
 * `call_with`, which picks the plugin, the `tarvikLib` commands or silence. Answers come back
 * separately as `plugin_event`s, heard only after `init` has started the adapter, and pass from
 * `on_adsRequest` through `report` to `raise`. `rewarded_video_preloaded` links the two
 * directions: events set it and a show clears it.
 */
#include "lib_ads/adapter/network_adapter.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/adapter/lib_tarvik_win.hpp"
#include "platform/device/plugins.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

/// In the order of `system_event_type`.
constexpr std::array system_event_names{"applicationStart", "applicationSuspend",
                                        "applicationResume", "applicationExit"};

std::set<ad_type> types_of(const network& description) {
  std::set<ad_type> types;
  for (const auto& [type, calls] : description.ads) types.insert(type);
  return types;
}

}  // namespace

// The base takes `described`, as the member `description` is not set yet. `build_has_plugin` reads
// `description` and `build`, so both must stay declared before `has_plugin_`.
network_adapter::network_adapter(lib_ads_utils& shared, const network& described)
    : provider_lib(shared, described.key, types_of(described)),
      description(described),
      build(game.tarvik_settings),
      words_(described.words()),
      has_plugin_(build_has_plugin()) {
  if (description.library_entry && build.targetPlatform == app_store::windows) {
    utils.tarvikLib = std::make_unique<lib_tarvik_win>(game);
  }
  if (!has_plugin_ || description.stores == plugin_stores::all) return;
  json flags = json::array({build.debug});
  if (description.has_api_debug) flags.push_back(false);
  // `has_plugin_` is true here, so `call_with` cannot reach the virtual `command`, which would not
  // dispatch to a derived class during construction.
  call_with("SetDebugMode", std::move(flags));
}

bool network_adapter::build_has_plugin() const {
  if (description.stores == plugin_stores::all) return true;
  // `stores` narrows only the iOS side: an `android` network depends on `use_android_plugins`, and
  // neither side counts when `nativeExtensions` is off.
  const bool on_ios = description.stores == plugin_stores::ios_and_android &&
                      build.targetPlatform == app_store::itunes;
  return build.nativeExtensions && (on_ios || utils.use_android_plugins);
}

bool network_adapter::plugin_has(const std::string& function) const {
  return has_plugin_ && game.platform.plugins().offers(description.plugin, function);
}

void network_adapter::init(const init_params& params) {
  print("init");
  if (initialized_) return;
  const bool starts = can_start(params);
  // In the order of `init_logging`.
  const bool counted[]{starts, params.pid.has_value(), true};
  // Without a `pid`, the three read true, false, true where none is needed, and false, false, true
  // where one is.
  if (counted[static_cast<int>(description.logs_init)]) log("init");
  if (!starts) return;
  initialized_ = true;
  // Listening comes before `start`, so that an event raised while the plugin starts is heard.
  if (has_plugin_ || !description.listens_only_with_plugin) {
    tasks.listen<plugin_event>([this](const plugin_event& event) {
      if (event.name == description.event_name) on_adsRequest(event.fields);
    });
  }
  start(params);
}

bool network_adapter::can_start(const init_params& params) const {
  return params.pid || !description.init_needs_pid;
}

void network_adapter::load(ad_type type, const hook& entry) {
  const auto args = arguments(type, &ad_calls::load, entry);
  if (args || description.logs_every_call) log_call(type, "load");
  if (!args) return;
  if (!description.ads.at(type).loads_itself) {
    call_with(description.function_name(type, ad_call::load), *args);
  } else if (has_plugin_) {
    answer_load(type, is_loaded(type, entry));
  }
}

bool network_adapter::show(ad_type type, const hook& entry) {
  const auto args = arguments(type, &ad_calls::show, entry);
  if (args || description.logs_every_call) log_call(type, "show");
  if (!args) return false;
  if (asks_before_showing(type) && !is_loaded(type, entry)) {
    if (const std::string line = not_ready_line(type, entry); !line.empty()) print(line);
    return false;
  }
  // Cleared before the call, so that a load reported while the call runs is not lost.
  if (type == ad_type::rewarded_video) rewarded_video_preloaded = false;
  call_with(description.function_name(type, ad_call::show), *args);
  return true;
}

bool network_adapter::asks_before_showing(ad_type type) const {
  return type == ad_type::rewarded_video || description.ads.at(type).asks_first;
}

std::string network_adapter::not_ready_line(ad_type type, const hook&) const {
  return fmt::format("{} not ready", analytics_name(unit_of(type)));
}

bool network_adapter::is_loaded(ad_type type, const hook& entry) {
  if (type == ad_type::rewarded_video && description.ready_by_events) {
    return rewarded_video_preloaded;
  }
  const auto args = arguments(type, &ad_calls::is_loaded, entry);
  // Only a JSON true counts as loaded. A null, which `call_with` gives when nothing answers, and a
  // missing id both come out as false.
  return args && call_with(description.function_name(type, ad_call::is_loaded), *args) == true;
}

void network_adapter::onSystemEvent(system_event_type type) {
  if (!description.hears_system_events) return;
  print(system_event_names.at(static_cast<std::size_t>(type)));
}

// Unlike `load_banner`, this sends no arguments and uses a fixed name, so neither `ads` nor its
// `names` has a say.
void network_adapter::show_banner(const hook&) {
  call("show_banner");
}

void network_adapter::hide_banner(const hook&) {
  call("hide_banner");
}

// Goes through a vector so that a call without arguments gives [], where empty JSON braces would
// give null; `command` needs an array to insert into.
json network_adapter::as_array(std::vector<json> items) {
  return items;
}

json network_adapter::call_with(const std::string& function, json args) {
  print(function);
  if (plugin_has(function)) return game.platform.plugins().call(description.plugin, function, args);
  // A plugin that lacks the function ends the search: `tarvikLib` is tried only when the build has
  // no plugin at all.
  if (has_plugin_) {
    print(function + " not implemented");
  } else if (description.library_entry && utils.tarvikLib) {
    return command(function, std::move(args));
  }
  return nullptr;
}

json network_adapter::command(const std::string& name, json args) {
  // `show_banner` with [] goes out as ["show_banner"]. `call_with` has already checked the entry
  // and the library that are dereferenced next.
  args.insert(args.begin(), name);
  return utils.tarvikLib->send(*description.library_entry, args);
}

// With the kind "a", a `pid` of "p" and an optional `sid` that is absent, this gives ["a", "p",
// null]; the null keeps later arguments in their places. A type that is not in `ads` gives
// nothing, so callers with a result may use `ads.at`.
std::optional<json> network_adapter::arguments(ad_type type,
                                               std::vector<call_argument> ad_calls::*call,
                                               const hook& entry) const {
  const auto calls = description.ads.find(type);
  if (calls == description.ads.end()) return std::nullopt;
  json args = json::array();
  if (calls->second.kind) args.push_back(*calls->second.kind);
  for (const call_argument& argument : calls->second.*call) {
    const ad_id value = argument.read(entry);
    if (!value && argument.required) return std::nullopt;
    args.push_back(to_argument(value));
  }
  return std::make_optional(std::move(args));
}

void network_adapter::log_call(ad_type type, std::string_view verb) const {
  log(fmt::format("{}_{}", analytics_name(unit_of(type)), verb));
}

void network_adapter::on_adsRequest(const json& event) {
  // Printed before the provider check, so events of other networks that share the name show up
  // too.
  game.utils.print_r(event, description.event_name);
  if (description.checks_provider && field(event, "provider") != provider) return;
  const auto type = as_text(field(event, "type"));
  const auto status = as_text(field(event, description.status_field));
  // Words are unique by unit and step, not by status, so one event may match several, and each
  // match is reported.
  for (const event_word& word : words_) {
    if (type != plugin_type(word.unit) || status != word.status) continue;
    if (word.unit != ad_unit::native_ad) log(word.analytics_action());
    report(word, event);
  }
}

void network_adapter::report(const event_word& word, const json& event) {
  auto answer = word.to_unit_event();
  if (!answer) return;
  if (word.unit == ad_unit::video && answer->action == unit_action::preload) {
    rewarded_video_preloaded = answer->success;
  }
  const bool explains = word.unit == ad_unit::interstitial || word.unit == ad_unit::native_ad;
  if (word.step == ad_step::noads && explains && description.info_field) {
    answer->info = as_text(field(event, *description.info_field));
  }
  // `event` is const, and reading a missing key through `[]` is undefined there, so the key is
  // checked first.
  if (word.step == ad_step::finished && event.contains("data")) {
    answer->data = json_text(event["data"]);
  }
  answer->_event =
      plugin_answer{.name = description.event_name,
                    .provider = as_text(field(event, "provider")),
                    .type = as_text(field(event, "type")),
                    .status = as_text(field(event, description.status_field)),
                    .info = description.info_field ? as_text(field(event, *description.info_field))
                                                   : std::nullopt};
  raise(std::move(*answer));
}

void network_adapter::answer_load(ad_type type, bool success) const {
  // `loaded` and `noads` must both have a unit event, as the result is dereferenced. This way
  // skips `report`, so it leaves `rewarded_video_preloaded` as it was.
  const event_word word{unit_of(type), success ? ad_step::loaded : ad_step::noads};
  if (description.logs_own_answers) log(word.analytics_action());
  raise(*word.to_unit_event());
}

void network_adapter::add_debug_buttons(debug_column& column) {
  adapter_buttons add{column, *this, utils};
  add_buttons(add, lib_ads_settings_test(build.targetPlatform, provider));
}

}  // namespace zumbelo
