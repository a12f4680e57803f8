/*
 * Answers plugin calls as the ad networks would, using their own descriptors. The constructor
 * registers a script for each plugin; `answer` matches a function name to an ad type and call, and
 * `perform` keeps track of loaded ads. Results go back through `post` as events in the network's
 * own words, and `show` opens a placeholder whose end posts the closing events.
 */
#include "lib_ads/plugin_stand_in.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "lib_ads/adapter/native_library.hpp"
#include "lib_ads/helper_plugins.hpp"
#include "lib_ads/networks/networks.hpp"
#include "lib_ads/placeholder_ad.hpp"
#include "platform/device/plugins.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using enum ad_step;

constexpr color cover_color = rgb(226, 232, 240);

}  // namespace

plugin_stand_in::plugin_stand_in(context& game)
    : fills(game.platform.options().ad_fill),
      game_(game),
      tasks_(game.platform),
      random_(~game.platform.options().seed) {
  plugins& native = game.platform.plugins();
  for (const network& source : all_networks()) {
    // `source` may be held by reference, since the table of networks is static.
    native.script(tasks_, source.plugin,
                  [this, &source](const plugin_call& call) { return answer(source, call); });
  }
  // One library serves several networks: the call name picks the network and the first argument is
  // the command. `create_banner` is renamed to match the plugin's `load_banner`, and an unknown
  // entry gets null.
  native.script(tasks_, native_library_name, [this](const plugin_call& call) {
    const auto source = std::ranges::find(all_networks(), call.name, &network::library_entry);
    if (source == all_networks().end()) return json();
    const std::string command = as_text(element(call.args, 0)).value_or("");
    return answer(*source,
                  {call.plugin, command == "create_banner" ? "load_banner" : command, call.args});
  });
  native.script(tasks_, native_utils_plugin, [this](const plugin_call& call) {
    return call.name == "get_random_UUID" ? json(random_uuid()) : json();
  });
  native.script(tasks_, ad_quality_plugin, [&native](const plugin_call& call) {
    if (call.name == "init") native.post(ad_quality_plugin, {{"result", "success"}});
    return json();
  });
}

json plugin_stand_in::answer(const network& source, const plugin_call& call) {
  for (const auto& [type, calls] : source.ads) {
    // Where a network sets `kind`, the first argument must match it before the function name is
    // compared.
    if (calls.kind && calls.kind != as_text(element(call.args, 0))) continue;
    for (const ad_call known : {ad_call::load, ad_call::is_loaded, ad_call::show}) {
      if (call.name == source.function_name(type, known)) return perform(source, type, known);
    }
  }
  // Other commands, such as `init`, get null.
  return nullptr;
}

json plugin_stand_in::perform(const network& source, ad_type type, ad_call call) {
  const std::pair ad{source.key, type};
  // Read before the erase below, which would lose the answer. A type that loads itself has an ad
  // whenever `fills` is true; others need a load first.
  const bool has_ad = source.ads.at(type).loads_itself ? fills : loaded_.contains(ad);
  if (call == ad_call::is_loaded) return has_ad;
  // Showing uses the ad up, so a second show does nothing until the next load. A load starts
  // afresh as well.
  loaded_.erase(ad);
  if (call == ad_call::load) {
    if (fills) loaded_.insert(ad);
    post(source, type, {fills ? loaded : noads});
  } else if (has_ad && type != ad_type::banner) {
    show(source, type);
  }
  return nullptr;
}

void plugin_stand_in::show(const network& source, ad_type type) {
  const auto on_finish = [this, &source, type](bool watched) {
    if (watched) {
      post(source, type, {finished, closed});
    } else {
      // Both steps are tried, as networks differ in which of them they have a word for.
      post(source, type, {aborted, cancelled, closed});
    }
  };
  open_overlay<placeholder_ad>(game_, type, source.key, cover_color, on_finish)->play();
  // The countdown takes seconds, so `displayed` is posted before the closing events.
  post(source, type, {displayed});
}

void plugin_stand_in::post(const network& source, ad_type type,
                           std::initializer_list<ad_step> steps) {
  for (const ad_step step : steps) {
    for (const event_word& word : source.words()) {
      // A step without a matching word posts nothing. For a `kidoz` video, `finished` posts the
      // status "reward".
      if (word.unit != unit_of(type) || word.step != step) continue;
      json event{{"provider", source.key},
                 {"type", plugin_type(word.unit)},
                 {source.status_field, word.status}};
      // Networks without an `info_field`, such as `kidoz`, get no reason.
      if (step == noads && source.info_field) event[*source.info_field] = "no fill";
      game_.platform.plugins().post(source.event_name, std::move(event));
    }
  }
}

std::string plugin_stand_in::random_uuid() {
  // Only "x" is replaced; the fixed 4 and 8 mark a version 4 UUID and its variant.
  std::string uuid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : uuid) {
    if (digit == 'x') digit = "0123456789abcdef"[random_.between(0, 15)];
  }
  return uuid;
}

}  // namespace zumbelo
