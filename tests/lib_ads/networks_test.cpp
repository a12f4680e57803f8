#include "lib_ads/networks/networks.hpp"

#include <regex>

#include "core/text.hpp"
#include "lib_ads/adapter/lib_tarvik_win.hpp"
#include "lib_ads/ads_rig.hpp"
#include "lib_ads/debug/debug_column.hpp"
#include "platform/device/plugins.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// What a status leads to; "-" is nothing, and "!" follows an event that carries the plugin's info.
using meanings = std::map<std::string, std::string>;

// The words are those that `adapter_rig` composes: the action, then `+` for success and `!` for an
// info. An interstitial without a fill passes on the plugin's reason, which the rewarded table
// below does not.
const meanings standard_interstitial{
    {"loaded", "preload+"}, {"noads", "preload!"}, {"opened", "displayed"}, {"closed", "closed"}};
const meanings standard_banner{{"loaded", "show+"}, {"noads", "show"}};
// Three statuses end a playback, but only the finished one counts as a success and so earns the
// reward.
const meanings standard_rewarded{{"loaded", "preload+"},
                                 {"noads", "preload"},
                                 {"show_video_started", "displayed"},
                                 {"show_video_finished", "ended+"},
                                 {"show_video_error", "ended"},
                                 {"show_video_aborted", "ended"}};

// Lays a network's differences over a standard table. A status given in `changed` wins over the
// standard one, and "-" strikes a status out, so that hearing it must raise nothing.
meanings but(meanings changed, const meanings& standard) {
  // `insert` does not overwrite keys that are already there. With `{"opened", "-"}` in `changed`,
  // the standard "displayed" for `opened` is not taken over.
  changed.insert(standard.begin(), standard.end());
  // Must come after the insertion: if the "-" entries were dropped earlier, `insert` would bring
  // the standard meaning back.
  std::erase_if(changed, [](const auto& entry) { return entry.second == "-"; });
  return changed;
}

// Constants at this level are initialized in the order in which they stand, so a table must come
// after those it is built from and before `networks`, which copies it.
const meanings says_displayed =
    but({{"opened", "-"}, {"displayed", "displayed"}}, standard_interstitial);
const meanings says_cancelled =
    but({{"show_video_aborted", "-"}, {"show_video_cancelled", "ended"}}, standard_rewarded);

/// The calls are those of a load and then a show, without their quotation marks, for the ids P, S
/// and T, without consent and with a request for it. Empty where the type is not offered.
struct network_case {
  // Names the network in `find_network`, in the analytics and in the test's own name. It has to
  // stay the first member, as the default of `plugin` is built from it.
  std::string key;
  std::string event;
  std::string init;
  std::string interstitial;
  // Expected from `load_video` and `show_video`, the pair for hooks of the type
  // `interstitial_video`.
  std::string skippable;
  std::string rewarded;
  /// Load, hide and destroy.
  std::string banner;
  // These two defaults hold even for a type that the network does not offer: the adapter still
  // understands the events. A row must clear them, as onemobile does for rewarded videos, where it
  // does not.
  meanings interstitial_words = standard_interstitial;
  meanings rewarded_words = standard_rewarded;
  // Empty unless a row says otherwise, which means that no status for this type may raise an
  // event.
  meanings banner_words;
  meanings panel_words;
  meanings native_words;
  // How many buttons the column returned by `test` must have.
  std::size_t debug_buttons = 0;
  // Whether the mediation serves this network on the `itunes` store as well; the `play` store is
  // expected to have all of them.
  bool on_ios = true;
  // The name under which the plugin is expected in the journal, which differs from the pattern for
  // appodeal and huawei.
  std::string plugin = "plugin.tarvik.lib_ads." + key;
};

// One row per network, with the calls in the order in which they must be made. Taking admob's
// interstitial, the load carries only the placement P, and the show first asks
// `is_interstitial_loaded()`, because the plugin is shown only after it says yes. A field left out
// is the claim that the network makes no such call. Where a banner line ends in two equal hide
// calls, destroying the banner makes the same call as hiding it.
const std::vector<network_case> networks{
    {.key = "adcolony",
     .event = "AdColonyEvent",
     .init = "SetDebugMode(false) init(P,[S,S2],false,true) set_test_mode(false)",
     .interstitial = "load_interstitial(S,P) show_interstitial()",
     .rewarded = "load_video(S,P) is_video_loaded() show_video(S)",
     .debug_buttons = 9},
    {.key = "admob",
     .event = "AdmobEvent",
     .init = "SetDebugMode(false) init(S,false,true) set_test_devices(...)",
     .interstitial = "load_interstitial(P) is_interstitial_loaded() show_interstitial()",
     .rewarded = "load_video(P) is_video_loaded() show_video()",
     .banner = "load_banner(P,false,true,false,top,landscape,CALCULATED,568.0,50.0,0) "
               "hide_banner() destroy_banner()",
     .banner_words = standard_banner,
     .native_words = standard_interstitial,
     .debug_buttons = 15},
    {.key = "applovin",
     .event = "ApplovinEvent",
     .init = "SetDebugMode(false) init(false,true) set_test_mode(false)",
     .interstitial = "load_interstitial(S) show_interstitial(S)",
     .rewarded = "load_video(S) is_video_loaded(S) show_video(S)",
     .interstitial_words = says_displayed,
     .rewarded_words = says_cancelled,
     .debug_buttons = 9},
    {.key = "appodeal",
     .event = "plugin.appodeal",
     .init = "init(plugin.appodeal,{appKey:P,autoCacheAds:true,supportedAdTypes:[interstitial,"
             "rewardedVideo],testMode:false})",
     .interstitial = "isLoaded(interstitial) isLoaded(interstitial) show(interstitial)",
     .rewarded = "isLoaded(rewardedVideo) isLoaded(rewardedVideo) show(rewardedVideo)",
     .banner = "isLoaded(banner,{yAlign:top}) isLoaded(banner) show(banner,{yAlign:top}) "
               "hide(banner) hide(banner)",
     .interstitial_words = {{"displayed", "displayed"}, {"closed", "closed"}},
     .rewarded_words = {{"playbackBegan", "displayed"},
                        {"playbackEnded", "ended+"},
                        {"closed", "closed"}},
     .debug_buttons = 11,
     .plugin = "plugin.appodeal"},
    {.key = "avocarrot",
     .event = "AvocarrotEvent",
     .init = "SetDebugMode(false) init(false)",
     .interstitial = "load_interstitial(P) is_interstitial_ready() show_interstitial()",
     .rewarded = "load_video(P) is_video_ready() show_video()",
     .banner = "load_banner(P,top,small) hide_banner() hide_banner()",
     .interstitial_words = says_displayed,
     .rewarded_words = but({{"show_video_error", "-"}}, standard_rewarded),
     .banner_words = standard_banner,
     .debug_buttons = 11,
     .on_ios = false},
    {.key = "chartboost",
     .event = "ChartboostEvent",
     .init = "SetDebugMode(false) init(P,S)",
     .interstitial = "load() isLoaded() show()",
     .rewarded = "load_video() is_video_loaded() show_video()",
     .interstitial_words = but({{"noads", "preload"}}, standard_interstitial),
     .debug_buttons = 7},
    {.key = "fyber",
     .event = "FyberEvent",
     .init = "SetDebugMode(false) init(P,S)",
     .interstitial = "load_interstitial() show_interstitial()",
     .rewarded = "load_video() show_video()",
     .banner = "load_banner(top,landscape) hide_banner() destroy_banner()",
     .interstitial_words = but({{"closed", "-"},
                                {"show_interstitial_closed", "closed"},
                                {"show_interstitial_error", "closed"}},
                               says_displayed),
     .banner_words = standard_banner,
     .debug_buttons = 8},
    {.key = "huawei",
     .event = "HuaweiAdsEvent",
     .init = "SetDebugMode(false) init(false,true)",
     .interstitial = "load_interstitial(P) is_interstitial_loaded() show_interstitial()",
     .rewarded = "load_video(P) is_video_loaded() show_video()",
     .interstitial_words = says_displayed,
     .rewarded_words = says_cancelled,
     .debug_buttons = 13,
     .on_ios = false,
     .plugin = "plugin.tarvik.huawei.ads"},
    {.key = "inmobi",
     .event = "InMobiEvent",
     .init = "SetDebugMode(false) init(ACCOUNT,false,1,true)",
     .interstitial = "load_interstitial(P) show_interstitial(P)",
     .rewarded = "load_video(P) is_video_loaded(P) show_video(P)",
     .banner = "load_banner(P,top) hide_banner() hide_banner()",
     .banner_words = standard_banner,
     .debug_buttons = 13},
    {.key = "ironsource",
     .event = "IronsourceEvent",
     .init = "SetDebugMode(false,false) init(P,false,true,false,true)",
     .interstitial = "load_interstitial() is_interstitial_loaded() show_interstitial(S)",
     .rewarded = "is_video_loaded() is_video_loaded() show_video(S)",
     .rewarded_words = but({{"loaded", "-"},
                            {"noads", "-"},
                            {"show_video_started", "-"},
                            {"opened", "displayed"},
                            {"closed", "closed"}},
                           standard_rewarded),
     .debug_buttons = 8},
    {.key = "kidoz",
     .event = "KidozEvent",
     .init = "SetDebugMode(false) init(P,S)",
     .interstitial = "load_interstitial() show_interstitial()",
     .rewarded = "load_video() is_video_loaded() show_video()",
     .interstitial_words = but({{"noads", "-"}, {"failed", "preload"}}, says_displayed),
     .rewarded_words = {{"loaded", "preload+"},
                        {"failed", "preload"},
                        {"reward", "ended+"},
                        {"closed", "closed"},
                        {"displayed", "displayed"}},
     .banner_words = {{"loaded", "show+"}, {"failed", "show"}},
     .panel_words = but({{"noads", "-"}, {"failed", "preload"}}, says_displayed),
     .debug_buttons = 7},
    {.key = "mobvista",
     .event = "MobvistaEvent",
     .init = "SetDebugMode(false) init(P,KEY,false,true)",
     .interstitial = "load_interstitial(S) show_interstitial()",
     .skippable = "load_skippable_video(S) show_skippable_video()",
     .rewarded = "load_video(S) is_video_loaded(S) show_video(T,S)",
     .debug_buttons = 10},
    {.key = "mytarget",
     .event = "MyTargetEvent",
     .init = "SetDebugMode(false) init(false,true)",
     .interstitial = "load_interstitial(S) show_interstitial()",
     .rewarded = "load_video(S) show_video()",
     .banner = "load_banner(S,top) hide_banner() hide_banner()",
     .banner_words = standard_banner,
     .debug_buttons = 8},
    {.key = "onemobile",
     .event = "OnemobileEvent",
     .init = "SetDebugMode(false) init(P)",
     .interstitial = "load_interstitial(P,S) show_interstitial()",
     .banner = "load_banner(P,S,top,small) hide_banner() hide_banner()",
     .rewarded_words = {},
     .banner_words = standard_banner,
     .debug_buttons = 5,
     .on_ios = false},
    {.key = "smaato",
     .event = "SmaatoEvent",
     .init = "SetDebugMode(false) init(P)",
     .interstitial = "load_interstitial(P,S) show_interstitial()",
     .skippable = "load_skippable_video(P,S) show_skippable_video()",
     .rewarded = "load_video(P,S) show_video()",
     .banner = "load_banner(P,S,top,small) hide_banner() hide_banner()",
     .banner_words = standard_banner,
     .debug_buttons = 10,
     .on_ios = false},
    {.key = "startapp",
     .event = "StartAppEvent",
     .init = "SetDebugMode(false) init(P)",
     .interstitial = "load_interstitial() show_interstitial()",
     .rewarded = "load_video() is_video_loaded() show_video()",
     .banner = "load_banner(top) hide_banner() hide_banner()",
     .banner_words = standard_banner,
     .debug_buttons = 9,
     .on_ios = false},
    {.key = "superawesome",
     .event = "SuperawesomeEvent",
     .init = "SetDebugMode(false) init() set_test_mode(false) set_parental_gate_mode(true)",
     .interstitial = "load_interstitial(P) show_interstitial(P)",
     .skippable = "load_skippable_video(P) show_skippable_video(P)",
     .rewarded = "load_video(P) is_video_loaded(P) show_video(P)",
     .interstitial_words = says_displayed,
     .rewarded_words = but({{"show_video_aborted", "-"}, {"closed", "closed"}}, standard_rewarded),
     .debug_buttons = 16},
    {.key = "unityads",
     .event = "UnityAdsEvent",
     .init = "SetDebugMode(false,false) init(P,false,false,true)",
     .skippable = "load_skippable_video(S) is_skippable_video_loaded(S) show_skippable_video(S)",
     .rewarded = "load_video(S) is_video_loaded(S) show_video(S)",
     .interstitial_words =
         but({{"noads", "preload"}, {"closed", "-"}, {"finished", "closed"}}, says_displayed),
     .rewarded_words = but({{"show_video_error", "-"}}, standard_rewarded),
     .debug_buttons = 8},
    {.key = "vungle",
     .event = "VungleEvent",
     .init = "SetDebugMode(false) init(P,[S,S2],false,true,true,true)",
     .interstitial = "load_interstitial(S) show_interstitial(S)",
     .rewarded = "load_video(S) is_video_loaded(S) show_video(S)",
     .debug_buttons = 11},
};

// Three different ids, so that a trace tells which of them an adapter passed on and in which
// order.
const hook entry{.pid = "P", .sid = "S", .tid = "T"};
// The extra id S2 shows which networks receive the whole list at the start, such as adcolony with
// `[S,S2]`; the loads use S alone.
const init_params params{
    "P", "S", "T", {"S", "S2"}, {ad_type::rewarded_video, ad_type::interstitial}};

/// One adapter by itself, and what it raises.
struct adapter_rig : ads_rig {
  explicit adapter_rig(std::string_view key, build_choice build = {})
      : ads_rig(with_keys(std::move(build))) {
    // Set before the adapter is made and started, so that the init calls report that consent was
    // requested.
    utils.gdpr_request = true;
    // The handler uses `adapter`, which is assigned only at the end of this constructor, so making
    // an adapter must not raise a unit event.
    tasks.listen<unit_event>([this](const unit_event& event) {
      // Indexed by the numeric value of `unit_action`, so the words must stand in the order of
      // that enumeration. A value beyond the end makes `at` throw.
      constexpr std::array actions{"preload", "show", "displayed", "ended", "closed", "clicked"};
      EXPECT_EQ(event.provider, adapter->provider);
      // Kept apart from the words because they do not say which unit an event was for.
      last_unit = event.unit;
      raised.push_back(fmt::format("{}{}{}", actions.at(static_cast<int>(event.action)),
                                   event.success ? "+" : "", event.info ? "!" : ""));
    });
    // The result is dereferenced unchecked: the key must be one that the list of networks
    // contains.
    const network& described = *find_network(key);
    adapter = described.make_adapter(utils, described);
  }

  static build_choice with_keys(build_choice build) {
    // Ids that come from the build's settings and not from a hook. They turn up as `ACCOUNT` in
    // inmobi's init and as `KEY` in mobvista's.
    build.overrides.insert(
        build.overrides.end(),
        {{"inmobi_account_id", "ACCOUNT"}, {"mobvista_app_key", "KEY"}, {"parental_gate", "1"}});
    return build;
  }

  /// The plugin's calls on one line.
  std::string trace() {
    std::string line;
    for (const std::string& call : plugin_calls()) {
      // The test device ids are replaced by dots, so the table need not know them. The comparison
      // includes a quotation mark and therefore has to happen before the marks are erased below.
      line += (line.empty() ? "" : " ") +
              (call.starts_with("set_test_devices([\"") ? "set_test_devices(...)" : call);
    }
    std::erase(line, '"');
    return line;
  }

  /// `show` is one of the adapter's show functions, whatever it answers.
  template <class Show>
  std::string play(ad_type type, void (provider_lib::*load)(const hook&), Show show) {
    // A type that is not offered gives the same empty text as the field left out of the table, so
    // one comparison covers both.
    if (!adapter->offers(type)) return "";
    (*adapter.*load)(entry);
    // A frame between load and show lets the plugin's answer arrive, as some adapters show only
    // what has been reported as loaded.
    platform.step();
    (*adapter.*show)(entry);
    // A banner's `show` argument is really `hide_banner`; destroying it afterwards completes the
    // three calls of the table.
    if (type == ad_type::banner) adapter->destroy_banner(entry);
    // Calls that are made with a delay must be in the journal before it is read, and must not leak
    // into the next trace.
    wait(3100ms);
    return trace();
  }

  void say(const std::string& name, std::string_view provider, std::string_view type,
           std::string_view status) {
    // The appodeal plugin names the field `phase`, where the others say `status`.
    const bool published = name == "plugin.appodeal";
    // Each event carries an info, so a "!" in `raised` shows that the adapter passed it on, and
    // its absence that it did not.
    platform.plugins().post(name, {{"provider", provider},
                                   {"type", type},
                                   {published ? "phase" : "status", status},
                                   {"info", "why"}});
    // Runs a frame so that the posted event has been delivered when this returns.
    platform.step();
  }

  // Stands before `adapter`, which is made with it, and is therefore destroyed after it.
  lib_ads_utils utils{game};
  std::unique_ptr<provider_lib> adapter;
  lines raised;
  ad_unit last_unit{};
};

// Each instance gets one row of `networks` from `GetParam`.
class every_network : public testing::TestWithParam<network_case> {};

TEST_P(every_network, starts_once_and_loads_and_shows_with_its_own_calls) {
  const network_case& expected = GetParam();
  adapter_rig rig{expected.key};
  rig.adapter->init(params);
  // Repeats the start with other ids. The trace is read only afterwards, so a second init call
  // would appear in it and fail the comparison.
  rig.adapter->init({.pid = "other", .sid = "other"});
  EXPECT_EQ(rig.trace(), expected.init);

  using lib = provider_lib;
  // Each `play` empties the journal, so the four comparisons do not depend on each other's calls,
  // only on the init above.
  EXPECT_EQ(rig.play(ad_type::interstitial, &lib::load_interstitial, &lib::show_interstitial),
            expected.interstitial);
  EXPECT_EQ(rig.play(ad_type::interstitial_video, &lib::load_video, &lib::show_video),
            expected.skippable);
  EXPECT_EQ(rig.play(ad_type::rewarded_video, &lib::load_rewarded_video, &lib::show_rewarded_video),
            expected.rewarded);
  EXPECT_EQ(rig.play(ad_type::banner, &lib::load_banner, &lib::hide_banner), expected.banner);
}

TEST_P(every_network, understands_its_own_words_and_no_others) {
  const network_case& expected = GetParam();
  adapter_rig rig{expected.key};
  rig.adapter->init(params);
  // The words of all networks together. Each is said to each adapter for each of the five types,
  // so a word that belongs to another network must stay without effect.
  const auto statuses = split(
      "loaded noads failed opened displayed closed clicked finished reward playbackBegan "
      "playbackEnded show_video_started show_video_finished show_video_error show_video_aborted "
      "show_video_cancelled show_interstitial_closed show_interstitial_error "
      "show_interstitial_clicked");
  // Pairs the type as the plugin spells it with the unit that the raised event must name and the
  // expected meanings.
  const std::tuple<const char*, ad_unit, const meanings&> types[]{
      {"interstitial", ad_unit::interstitial, expected.interstitial_words},
      {"rewardedVideo", ad_unit::video, expected.rewarded_words},
      {"banner", ad_unit::banner, expected.banner_words},
      {"panelView", ad_unit::panel, expected.panel_words},
      {"native_ad", ad_unit::native_ad, expected.native_words}};
  for (const auto& [type, unit, words] : types) {
    meanings heard;
    for (const std::string& status : statuses) {
      rig.say(expected.event, expected.key, type, status);
      for (const std::string& event : take(rig.raised)) {
        // Appends instead of assigning: an event raised twice would read "closedclosed" and fail.
        // A status that raises nothing gets no entry, as the tables require.
        heard[status] += event;
        EXPECT_EQ(rig.last_unit, unit);
      }
    }
    // `clicked` is in none of the tables, so it may raise no unit event; its effect is looked for
    // in the analytics below.
    EXPECT_EQ(heard, words) << type;
  }

  std::set<std::string> logged;
  for (const json& event : take_journal(rig.platform, "analytics")) {
    EXPECT_EQ(event["params"], json({{"network", "ads_" + expected.key}}));
    // `insert` reports false for a name that is already there, so a step logged twice fails,
    // although several statuses could lead to it.
    EXPECT_TRUE(logged.insert(*as_text(event["name"])).second) << event;
  }
  // Neither of these two logs a click on an interstitial; the others do.
  EXPECT_EQ(logged.contains("interstitial_clicked"),
            expected.key != "kidoz" && expected.key != "unityads");
  EXPECT_THAT(logged,
              testing::IsSubsetOf({"interstitial_displayed", "interstitial_clicked",
                                   "rewarded_finished", "rewarded_displayed", "rewarded_clicked"}));

  // The same event under another provider's name. The adapters ignore it, except for kidoz and
  // appodeal, which do not tell events apart by provider. `raised` was emptied in the loop, so the
  // size is that of this one event.
  rig.say(expected.event, "stranger", "interstitial", "closed");
  EXPECT_EQ(rig.raised.size(), expected.key == "kidoz" || expected.key == "appodeal" ? 1u : 0u);
}

TEST_P(every_network, serves_through_the_mediation_on_the_stores_that_have_its_plugin) {
  const network_case& expected = GetParam();
  // Documents call these two networks by names that differ from the adapter's key, so the
  // mediation has to find the adapter under both.
  const std::map<std::string, std::string> sent_as{{"mobvista", "mobvista3"},
                                                   {"superawesome", "superawesome2"}};
  const std::string key = sent_as.contains(expected.key) ? sent_as.at(expected.key) : expected.key;
  const json ids{{"tid", key == "chartboost" ? "" : "T"}};
  // A network without plain interstitials, such as unityads, is served through its skippable
  // video.
  const char* type = expected.interstitial.empty() ? "interstitial_video" : "interstitial";

  for (const app_store store : {app_store::play, app_store::itunes}) {
    SCOPED_TRACE(to_string(store));
    // On `itunes` a network without a plugin there must serve nothing: no interstitial, no ready
    // video and no reward.
    const bool serves = store == app_store::play || expected.on_ios;
    const bool rewards = serves && !expected.rewarded.empty();
    ads_rig rig{{.store = store}};
    rig.load(document_of({hook_of(key, type, ids), hook_of(key, "rewarded_video", ids)}));
    rig.warm_up();
    if (store == app_store::play) {
      // The last plugin call after warming up must have gone to the expected plugin, which rules
      // out a fallback to another one.
      EXPECT_EQ(take_journal(rig.platform, "plugin").back()["plugin"], expected.plugin);
    }
    // The second round succeeds only if the mediation has loaded a new ad after the first was
    // shown.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(rig.core->interstitials().show_interstitial("change_scene", true), serves);
      // The text is the sign that the interstitial is really on screen, beyond the call's claim
      // that it was shown.
      EXPECT_EQ(rig.find_text("<= " + expected.key + " =>").has_value(), serves);
      rig.wait(6s);
      EXPECT_EQ(rig.core->videos().is_video_ready().ready, rewards);
      rig.core->videos().show_video();
      rig.wait(4s);
    }
    // One successful reward per round, so two values of true, or an empty list where no video can
    // be had. The parentheses matter: braces would make a list of the two arguments.
    EXPECT_EQ(rig.rewards, std::vector(rewards ? 2 : 0, true));
  }
}

TEST_P(every_network, reports_no_fill_and_shows_no_video_then) {
  adapter_rig rig{GetParam().key};
  // Set before the load, whose answer depends on it.
  rig.stand_in.fills = false;
  rig.adapter->init(params);
  // Without rewarded videos there is nothing to check for this network, and the test passes.
  if (!rig.adapter->offers(ad_type::rewarded_video)) return;
  rig.play(ad_type::rewarded_video, &provider_lib::load_rewarded_video,
           &provider_lib::show_rewarded_video);
  // The failed load is the only event. A show that went ahead regardless would add "displayed".
  EXPECT_THAT(rig.raised, ElementsAre("preload"));
  EXPECT_FALSE(rig.adapter->is_rewarded_video_ready(entry));
}

TEST_P(every_network, has_a_debug_screen_whose_buttons_reach_the_plugin) {
  adapter_rig rig{GetParam().key};
  const auto column = rig.adapter->test({100, 0});
  const auto buttons = column->children();
  ASSERT_EQ(buttons.size(), GetParam().debug_buttons);
  std::size_t silent = 0;
  for (const auto& button : buttons) {
    // Throws away what earlier steps left in the journal, so the trace after the tap belongs to
    // this button alone.
    rig.trace();
    // Moves the whole column so that this button comes to y 100, where the tap goes. A button at y
    // 250 needs the column at -150, so long columns can be tested on a small screen.
    column->y = 100 - button->y;
    rig.tap({175, 100});
    // Adds 1 for a button whose tap caused no plugin call.
    silent += rig.trace().empty();
    // Lets whatever the button started come to its end before the next one is pressed.
    rig.wait(3100ms);
  }
  // A second "Init" does nothing, and some networks answer "ready" without their plugin.
  EXPECT_LE(silent, 1u);
}

// The key becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(networks, every_network, testing::ValuesIn(networks),
                         [](const auto& row) { return row.param.key; });

TEST(adapters, an_init_without_ids_is_the_last_one_except_where_the_network_waits_for_them) {
  // True marks the networks for which an init without ids does not count as a start, so that a
  // later one with ids goes through. For the others the first init is final, even an empty one.
  const std::pair<const char*, bool> cases[]{
      {"onemobile", true}, {"smaato", true},      {"unityads", true},  {"ironsource", true},
      {"mobvista", false}, {"chartboost", false}, {"adcolony", false}, {"vungle", false}};
  for (const auto& [key, tries_again] : cases) {
    adapter_rig rig{key};
    // Drops the call that the adapter makes when it is constructed, so the next traces hold only
    // what the inits do.
    rig.trace();
    rig.adapter->init({});
    EXPECT_EQ(rig.trace(), "") << key;
    rig.adapter->init(params);
    // An ignored init leaves an empty trace, which does not start with `init(P` either.
    EXPECT_EQ(rig.trace().starts_with("init(P"), tries_again) << key;
  }
}

/// The analytics steps that the adapter counted, read from the filter's debug lines.
lines counted_steps(const std::string& printed) {
  // The group captures the action: a line with "category: ads_vungle, action: init" yields "init".
  // The iterator refers to the expression while it runs, so the expression must outlive the loop.
  static const std::regex counted{"category: ads_\\w+, action: (\\w+)"};
  lines steps;
  for (std::sregex_iterator at{printed.begin(), printed.end(), counted}, end; at != end; ++at) {
    steps.push_back((*at)[1]);
  }
  return steps;
}

TEST(adapters, count_an_init_and_the_answers_that_they_give_by_themselves_as_their_network_does) {
  struct counting_case {
    const char* key;
    std::function<void(adapter_rig&)> act;
    // What must be counted, in order, and below it the unit events that the adapter raises
    // although the plugin raises none.
    lines steps;
    lines answers;
    app_store store = app_store::play;
  };
  // The same pair of inits is counted differently: onemobile and smaato count both, unityads only
  // the one that has ids, and appodeal neither.
  const auto init_without_then_with_pid = [](adapter_rig& rig) {
    rig.adapter->init({});
    rig.adapter->init(params);
  };
  const auto load_every_type = [](adapter_rig& rig) {
    rig.adapter->init(params);
    rig.adapter->load_interstitial(entry);
    rig.adapter->load_rewarded_video(entry);
    if (rig.adapter->offers(ad_type::banner)) rig.adapter->load_banner(entry);
    // Longer than the time after which vungle answers for a plugin that stays silent.
    rig.wait(16s);
  };
  // For ironsource only the video is answered, as its adapter asks the plugin whether one is
  // loaded; its interstitial waits for an event that never comes here. Appodeal asks for all three
  // types and so answers all three.
  const counting_case cases[]{{"appodeal", init_without_then_with_pid, {}, {}},
                              {"onemobile", init_without_then_with_pid, {"init", "init"}, {}},
                              {"smaato", init_without_then_with_pid, {"init", "init"}, {}},
                              {"unityads", init_without_then_with_pid, {"init"}, {}},
                              {"appodeal",
                               load_every_type,
                               {"init", "interstitial_load", "rewarded_load", "banner_load"},
                               {"preload+", "preload+", "show+"}},
                              {"ironsource",
                               load_every_type,
                               {"init", "interstitial_load", "rewarded_load", "rewarded_loaded"},
                               {"preload+"}},
                              {"vungle",
                               load_every_type,
                               {"init", "interstitial_load", "rewarded_load"},
                               {"preload+", "preload+"},
                               app_store::itunes}};
  for (const counting_case& tried : cases) {
    // The steps are read from debug lines, which is why the build has debugging switched on.
    adapter_rig rig{tried.key, {.store = tried.store, .debug = true}};
    // A plugin that answers every question with yes and raises no event of its own.
    rig.platform.plugins().script(rig.tasks, "", [](const plugin_call&) { return json(true); });
    testing::internal::CaptureStderr();
    tried.act(rig);
    EXPECT_EQ(counted_steps(testing::internal::GetCapturedStderr()), tried.steps) << tried.key;
    EXPECT_EQ(rig.raised, tried.answers) << tried.key;
  }
}

TEST(adapters, a_missing_id_stops_a_call_unless_it_is_optional) {
  // Admob and smaato make no call without their ids, whereas applovin goes ahead and passes null
  // for the one it lacks.
  const std::pair<const char*, const char*> cases[]{
      {"admob", ""}, {"smaato", ""}, {"applovin", "load_interstitial(null)"}};
  for (const auto& [key, call] : cases) {
    adapter_rig rig{key};
    rig.trace();
    rig.adapter->load_interstitial({});
    EXPECT_EQ(rig.trace(), call);
  }
}

TEST(adapters, adcolony_splits_its_zones_and_sets_its_test_mode_on_ios_when_it_has_started) {
  adapter_rig rig{"adcolony", {.store = app_store::itunes}};
  // With no list of zones given, the single id is split at its commas, and the empty piece between
  // two commas is dropped.
  rig.adapter->init({.pid = "P", .sid = "a,,b,c"});
  EXPECT_EQ(rig.trace(), "SetDebugMode(false) init(P,[a,b,c],false,true)");
  // On iOS the test mode waits for the plugin's word that the start succeeded. In the table, for
  // `play`, the same call follows the init directly.
  rig.say("AdColonyEvent", "adcolony", "init", "success");
  EXPECT_EQ(rig.trace(), "set_test_mode(false)");
}

TEST(adapters, chartboost_without_videos_refuses_from_inside_the_load) {
  adapter_rig rig{"chartboost"};
  // Takes one function away from the plugin before the start, so the adapter has to notice that
  // videos cannot be loaded.
  rig.platform.plugins().set_lacking("plugin.tarvik.lib_ads.chartboost", "load_video");
  rig.adapter->init(params);
  rig.trace();
  rig.adapter->load_rewarded_video(entry);
  // No frame has run since the load, so the refusal must have been raised during the call itself,
  // and without reaching the plugin.
  EXPECT_THAT(rig.raised, ElementsAre("preload"));
  EXPECT_EQ(rig.trace(), "");
}

TEST(adapters, vungle_answers_for_a_silent_plugin_on_ios_only_and_only_once) {
  for (const app_store store : {app_store::play, app_store::itunes}) {
    adapter_rig rig{"vungle", {.store = store}};
    rig.adapter->init(params);
    rig.adapter->load_interstitial(entry);
    rig.wait(16s);
    // The plugin answers this load. Waiting 16 seconds shows that the adapter's own answer does
    // not then come on top, so there is one event on either store.
    EXPECT_THAT(take(rig.raised), ElementsAre("preload+"));

    // From here on the plugin accepts calls but gives no result and raises no event.
    rig.platform.plugins().script(rig.tasks, "", [](const plugin_call&) { return json(); });
    rig.adapter->load_rewarded_video(entry);
    rig.wait(16s);
    // On iOS the adapter gives the answer itself after a time; on `play` the load stays open.
    EXPECT_EQ(take(rig.raised).size(), store == app_store::itunes ? 1u : 0u);
    rig.adapter->load_rewarded_video(entry);
    // Leaving the game while an answer is outstanding must cancel it, so nothing is raised in the
    // 16 seconds that follow.
    rig.adapter->onSystemEvent(system_event_type::exit);
    rig.wait(16s);
    EXPECT_THAT(rig.raised, IsEmpty());
  }
}

TEST(adapters, say_in_their_debug_lines_why_nothing_followed) {
  struct line_case {
    const char* key;
    std::function<void(adapter_rig&)> act;
    const char* line;
    // False turns the case round: the line must not appear.
    bool printed = true;
  };
  // The first two cases do the same thing. Together they fix which wording chartboost uses and
  // which it does not. Likewise huawei stays silent about a suspend that inmobi does report.
  const line_case cases[]{
      {"chartboost", [](adapter_rig& rig) { rig.adapter->show_interstitial(entry); },
       "LIB_ADS_CHARTBOOST (1800000000): show_interstitial false"},
      {"chartboost", [](adapter_rig& rig) { rig.adapter->show_interstitial(entry); },
       "interstitial not ready", false},
      {"unityads",
       [](adapter_rig& rig) { rig.say("UnityAdsEvent", "unityads", "banner", "loaded"); },
       "LIB_ADS_UNITYADS (1800000000): placement type not set yet: banner"},
      {"huawei", [](adapter_rig& rig) { rig.adapter->onSystemEvent(system_event_type::suspend); },
       "applicationSuspend", false},
      {"inmobi", [](adapter_rig& rig) { rig.adapter->onSystemEvent(system_event_type::suspend); },
       "LIB_ADS_INMOBI (1800000000): applicationSuspend"}};
  for (const line_case& tried : cases) {
    adapter_rig rig{tried.key, {.debug = true}};
    // The time is part of each line, so the clock is set to the number that the expected texts
    // contain.
    rig.platform.clock().set(1800000000);
    rig.platform.plugins().script(rig.tasks, "", [](const plugin_call&) { return json(false); });
    rig.adapter->init(params);
    // Begins after the start, so only lines caused by the act itself are searched.
    testing::internal::CaptureStderr();
    tried.act(rig);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Comparing the two truth values covers lines that must appear and lines that must not in one
    // check.
    EXPECT_EQ(printed.find(tried.line) != std::string::npos, tried.printed)
        << tried.key << ": " << printed;
  }
}

TEST(adapters, without_a_plugin_three_networks_send_commands_to_the_native_library) {
  const std::pair<const char*, const char*> cases[]{
      {"admob",
       "Admob(load_interstitial,P,production,child_directed,null) "
       "Admob(isLoaded,null,null,null,null) Admob(show_interstitial) "
       "Admob(load_video,P,production,child_directed,null) "
       "Admob(load_banner,P,production,child_directed,null,null,top) Admob(on_pause) "
       "Admob(on_resume) Admob(isVideoLoaded,null,null,null,null) Admob(on_destroy)"},
      {"chartboost",
       "Chartboost(load) Chartboost(isLoaded) Chartboost(show) Chartboost(on_pause) "
       "Chartboost(on_resume) Chartboost(destroy)"},
      {"fyber",
       "Fyber(init,P,S) Fyber(load_interstitial) Fyber(show_interstitial) Fyber(load_video) "
       "Fyber(create_banner,top,landscape) Fyber(destroy_banner)"}};
  for (const auto& [key, commands] : cases) {
    // The same calls are made on both stores. On `windows` no native library is set, and the
    // adapters must then do nothing at all.
    for (const bool on_windows : {false, true}) {
      adapter_rig rig{key, {.store = on_windows ? app_store::windows : app_store::morrigalto}};
      // Has to be in place before the init, as fyber's first command is sent from there.
      if (!on_windows) rig.utils.tarvikLib = std::make_unique<native_library>(rig.platform);
      // A yes to each question lets the shows go ahead, for example admob's `show_interstitial`
      // after `isLoaded`.
      rig.platform.plugins().script(rig.tasks, "", [](const plugin_call&) { return json(true); });
      rig.adapter->init(params);
      rig.adapter->load_interstitial(entry);
      rig.adapter->show_interstitial(entry);
      rig.adapter->load_rewarded_video(entry);
      rig.adapter->load_banner(entry);
      using enum system_event_type;
      // The three system events in the order of a game's life; pausing, resuming and destroying
      // must come out as commands in that order.
      for (const auto type : {suspend, resume, exit}) rig.adapter->onSystemEvent(type);
      EXPECT_EQ(rig.trace(), on_windows ? "" : commands);
    }
  }
}

TEST(windows_bridge, only_a_banner_can_be_destroyed_by_its_unit_id) {
  ads_rig rig;
  lines heard;
  rig.tasks.listen<removeAdMobBanner>([&](auto) { heard.push_back("remove"); });
  rig.tasks.listen<showAdMobBanner>(
      [&](const auto& ad) { heard.push_back("banner " + ad.ad_unit_id); });
  rig.tasks.listen<showAdMobInterstitial>([&](const auto& ad) { heard.push_back(ad.ad_unit_id); });
  lib_tarvik_win bridge{rig.game};
  // Only the first argument can ask for removal: "destroy" as the second one still shows the
  // banner.
  bridge.loadAdmob("unit", "destroy");
  bridge.loadAdmob("destroy", "test");
  // For an interstitial "destroy" is an id like any other, so it is passed on and removes nothing.
  bridge.loadAdmobInterstitial("destroy");
  EXPECT_THAT(heard, ElementsAre("banner unit", "remove", "destroy"));
}

}  // namespace
}  // namespace zumbelo
