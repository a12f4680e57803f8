/*
 * Builds JSON ad documents and the surroundings in which the mediation and its adapters are
 * tested. `load` stores a document as just downloaded and makes a new mediation over it;
 * `load_scripted` goes on to supply four scripted adapters, which write what they are asked into
 * the rig's `calls` and answer by raising events. A listener set up by the constructor fills
 * `rewards`, while `plugin_calls` drains the plugin journal, so each call returns only what is
 * new.
 */
#include "lib_ads/ads_rig.hpp"

#include "lib_ads/networks/networks.hpp"
#include "platform/display/display_tree.hpp"
#include "platform/display/text.hpp"
#include "platform/input/input.hpp"
#include "platform/net/http_client.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

std::optional<point> find_in(group& parent, std::string_view words) {
  // Searches depth first and lets a later match replace an earlier one, because what comes last in
  // child order lies on top.
  std::optional<point> found;
  for (const auto& child : parent.children()) {
    const auto* label = dynamic_cast<const text*>(child.get());
    if (label && label->content() == words) found = label->local_to_content();
    if (!child->as_group()) continue;
    if (const auto inner = find_in(*child->as_group(), words)) found = inner;
  }
  return found;
}

}  // namespace

json hook_of(std::string_view provider, std::string_view type, const json& more) {
  json entry{{"p", provider}, {"ty", type}, {"pid", "P"}, {"sid", "S"}, {"tid", "T"}, {"pr", 1}};
  // `update` replaces members of the same name, so a `more` of `{"pr": 2}` leaves a single `pr` of
  // 2.
  entry.update(more);
  return entry;
}

json document_of(const std::vector<json>& hooks) {
  return {{"a", "mirtovan"},
          {"uh", 6},
          {"h", "change_scene"},
          {"tba", "120"},
          {"s", {{"play", hooks}, {"itunes", hooks}, {"windows", hooks}}}};
}

scripted_provider::scripted_provider(lib_ads_utils& shared, std::string_view key, lines& calls)
    : provider_lib(shared, key,
                   {ad_type::interstitial, ad_type::interstitial_video, ad_type::rewarded_video,
                    ad_type::banner, ad_type::panel}),
      calls_(calls) {}

void scripted_provider::load(const hook& entry) {
  note("load");
  const ad_unit unit = unit_of(*entry.ty);
  // Tests whether `fills` holds a value, not which one: false still answers, with a failure. A
  // banner is answered with `show`, the other units with `preload`.
  if (fills) say(unit, unit == ad_unit::banner ? unit_action::show : unit_action::preload, *fills);
}

ads_rig::ads_rig(const build_choice& build,
                 const std::function<void(runtime_options&)>& adjust_device)
    : test_context(build, adjust_device) {
  stand_in.fills = true;
  tasks.listen<rewarded_video_event>([this](rewarded_video_event video) {
    if (video.action == rewarded_video_action::playback_ended) rewards.push_back(video.success);
  });
  tasks.listen<unhandled_error_event>([](const unhandled_error_event& error) {
    ADD_FAILURE() << error.message;
    return true;
  });
}

ads_rig::~ads_rig() {
  // The body runs before the members are destroyed, so the display is emptied while `core`, `gate`
  // and `stand_in` still exist.
  platform.display().clear();
}

void ads_rig::load(const json& document) {
  platform.display().clear();
  // The old mediation goes before the files are written and the new one is built, so two never
  // exist at once.
  core.reset();
  if (!document.is_null()) {
    game.utils.saveTable(document, "lib_ads_settings.json");
    json state = as_record(game.utils.loadTable("lib_ads_data.json"));
    // Only this field is set; the rest of the stored state carries over into the new run.
    state["last_update"] = platform.clock().now();
    game.utils.saveTable(state, "lib_ads_data.json");
  }
  provider_keys keys{std::string(house_provider)};
  for (const network& known : all_networks()) keys.insert(known.key);
  core = std::make_unique<mediation>(game, gate,
                                     lib_ads_config{{game.tarvik_settings.targetPlatform, keys}});
}

void ads_rig::load_scripted(const json& document) {
  load(document);
  for (const char* key : {"tarvik", "admob", "kidoz", "vungle"}) {
    auto adapter = std::make_unique<scripted_provider>(core->utils(), key, calls);
    // Taken before the move empties `adapter`; the map holds plain pointers and owns nothing.
    scripted[key] = adapter.get();
    core->providers().supply(std::move(adapter));
  }
}

void ads_rig::settle() {
  while (platform.http().pending() > 0) {
    platform.http().wait(50ms);
    platform.step();
  }
}

void ads_rig::pass_time(std::chrono::seconds time) {
  platform.clock().set(platform.clock().now() + time.count());
}

void ads_rig::tap(point at) {
  for (const touch_phase phase : {touch_phase::began, touch_phase::ended}) {
    platform.input().post_touch(phase, at);
    platform.step();
  }
}

std::optional<point> ads_rig::find_text(std::string_view words) {
  return find_in(platform.stage(), words);
}

lines ads_rig::plugin_calls() {
  lines made;
  for (const json& entry : take_journal(platform, "plugin")) {
    // The brackets of the dumped array are cut off, so `["P",2]` ends up as `name("P",2)`.
    const std::string args = entry["args"].dump();
    made.push_back(fmt::format("{}({})", *as_text(entry["call"]), args.substr(1, args.size() - 2)));
  }
  return made;
}

}  // namespace zumbelo
