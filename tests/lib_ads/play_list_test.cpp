/*
 * Drives the ad core through a rig whose scripted providers log load, show and hide calls in
 * rig.calls, while the tests play the networks' part by answering through say(). A test usually
 * loads a settings document, warms the rig up so that the first loads go out, shows an ad, reports
 * it displayed and closed, then waits for the next load. That order matters, because a unit has
 * nothing to show until its load has been answered. take() reads the log and empties it, so later
 * expectations see only what happened since.
 */
#include "lib_ads/ads_rig.hpp"
#include "lib_ads/debug/debug_column.hpp"
#include "lib_ads/debug/mediation_debug.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/device/alerts.hpp"
#include "platform/display/image.hpp"
#include "platform/input/input.hpp"
#include "platform/time/event_bus.hpp"
#include "services/notice/lib_gdpr_notice.hpp"
#include "support/loopback_server.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using enum unit_action;

// The house banner test copies this and adds to the copy, so the shared choice stays as it is for
// the other tests.
const build_choice with_banners{.overrides = {{"banners_disabled", "false"}}};

// Callers give settings such as pr, cap and s sometimes as text and sometimes as numbers, so both
// forms have to be read alike.
json interstitial(std::string_view provider, const json& more = json::object()) {
  return hook_of(provider, "interstitial", more);
}

/// Shows and closes an interstitial, and answers whose it was.
std::string play_interstitial(ads_rig& rig) {
  // The second argument passes over the time gate; without it, ads played a few seconds apart
  // would be refused.
  if (!rig.core->interstitials().show_interstitial("change_scene", true)) return "none";
  // Holds a value only once something has been shown, hence the early return above.
  const std::string provider = *rig.core->interstitials().road_map.last_provider_shown;
  rig.scripted[provider]->say(ad_unit::interstitial, displayed);
  rig.scripted[provider]->say(ad_unit::interstitial, closed);
  // Long enough for the load that follows a closed ad to go out, so the next call has something to
  // show.
  rig.wait(2100ms);
  return provider;
}

// Plays a video to its rewarded end on admob only, so the document loaded must give the placement
// to that hook. The wait covers the reload.
void play_video(ads_rig& rig, std::string_view placement) {
  rig.core->videos().show_video(placement);
  rig.scripted["admob"]->say(ad_unit::video, displayed);
  rig.scripted["admob"]->say(ad_unit::video, playback_ended, true);
  rig.wait(300ms);
}

// A lower pr goes first and is compared as a number: as text, "10" would come before 9. A cap is
// how many ads a hook shows before the turn passes on. Hooks with the same mid share one turn, so
// in the group case admob's two ads use it up and kidoz never appears.
TEST(interstitials, follow_priorities_caps_groups_and_the_house_ads_turns) {
  struct order {
    const char* rule;
    std::vector<json> hooks;
    const char* without_fill;
    lines shown;
  };
  // In the third case admob has a cap of 2 yet hands over after its first ad, since the house ad
  // takes its turn after one network ad; from then on the full cap counts, giving two admob ads
  // before the next house ad. With fpe set, admob is not repeated while another hook has an ad,
  // whatever its cap, but is repeated when kidoz has none.
  const order cases[]{
      {"priority",
       {interstitial("admob", {{"pr", "10"}}), interstitial("kidoz", {{"pr", 9}})},
       "",
       {"kidoz", "admob", "kidoz"}},
      {"house cap",
       {interstitial("tarvik", {{"cap", "2"}}), interstitial("admob")},
       "",
       {"tarvik", "tarvik", "admob", "tarvik"}},
      {"house after one network ad",
       {interstitial("admob", {{"cap", 2}}), interstitial("tarvik")},
       "",
       {"admob", "tarvik", "admob", "admob", "tarvik"}},
      {"house fills in",
       {interstitial("admob"), interstitial("tarvik")},
       "admob",
       {"tarvik", "tarvik"}},
      {"house without fill",
       {interstitial("tarvik"), interstitial("admob")},
       "tarvik",
       {"admob", "admob"}},
      {"no repeat",
       {interstitial("admob", {{"cap", 2}, {"fpe", 1}}), interstitial("kidoz")},
       "",
       {"admob", "kidoz", "admob"}},
      {"repeat when nothing else loads",
       {interstitial("admob", {{"cap", 2}, {"fpe", 1}}), interstitial("kidoz")},
       "kidoz",
       {"admob", "admob", "admob"}},
      {"group",
       {interstitial("admob", {{"cap", 2}, {"mid", 5}}), interstitial("kidoz", {{"mid", 5}}),
        interstitial("vungle")},
       "",
       {"admob", "admob", "vungle", "admob"}},
  };
  for (const order& each : cases) {
    // A fresh rig for each case, or turns and the last provider shown would carry over from the
    // case before.
    ads_rig rig;
    rig.load_scripted(document_of(each.hooks));
    if (*each.without_fill) rig.scripted[each.without_fill]->fills = false;
    rig.warm_up();
    // The expected length bounds the loop, so a refused show adds "none" and fails the comparison
    // instead of looping on.
    lines shown;
    while (shown.size() < each.shown.size()) shown.push_back(play_interstitial(rig));
    EXPECT_EQ(shown, each.shown) << each.rule;
  }
}

TEST(interstitials, keep_to_their_placements_and_the_time_gate) {
  for (const bool at_once : {false, true}) {
    ads_rig rig;
    // With s at 1 the first scene change shows an ad; with 0 the first is refused and the second
    // shows it.
    rig.load_scripted(document_of({interstitial("admob", {{"s", at_once ? "1" : "0"}})}));
    interstitial_unit& ads = rig.core->interstitials();
    rig.warm_up();
    // Puts the start of the run well behind, so the refusals below come from the placement and not
    // from the time gate.
    rig.pass_time(10min);
    EXPECT_FALSE(ads.show_interstitial("play_button"));
    EXPECT_EQ(ads.show_interstitial("change_scene"), at_once);
    if (!at_once) {
      EXPECT_TRUE(ads.show_interstitial("change_scene"));
    }
    // The gate counts from the closing of the ad, not from its display: 119 seconds after closing,
    // 149 have passed since the show and the next ad is still refused. One second more makes the
    // full 120.
    rig.pass_time(30s);
    rig.scripted["admob"]->say(ad_unit::interstitial, closed);
    rig.wait(119s);
    EXPECT_FALSE(ads.show_interstitial("change_scene"));
    rig.wait(1s);
    EXPECT_TRUE(ads.show_interstitial("change_scene"));
  }
}

TEST(interstitials, rest_a_hook_without_fill_and_ignore_answers_nobody_waits_for) {
  ads_rig rig;
  rig.load_scripted(document_of({interstitial("admob")}));
  scripted_provider& admob = *rig.scripted["admob"];
  admob.fills = false;
  // One load in 97 seconds shows that a hook without fill rests instead of being asked again and
  // again; the second load comes within the next two seconds.
  rig.wait(97s);
  EXPECT_THAT(take(rig.calls), ElementsAre("load admob"));
  // With no value set, the provider leaves the load unanswered and the test gives the answer
  // itself.
  admob.fills.reset();
  rig.wait(2s);
  EXPECT_THAT(take(rig.calls), ElementsAre("load admob"));
  // This document has no kidoz hook, so its success must not make an interstitial available.
  rig.scripted["kidoz"]->say(ad_unit::interstitial, preload, true);
  EXPECT_FALSE(rig.core->interstitials().is_interstitial_available());
  admob.say(ad_unit::interstitial, preload, true);
  EXPECT_EQ(play_interstitial(rig), "admob");

  // The next load is under way; that the last one succeeded counts for nothing.
  EXPECT_THAT(take(rig.calls), ElementsAre("show admob", "load admob"));
  EXPECT_EQ(play_interstitial(rig), "none");
}

TEST(interstitials, a_pass_ends_when_the_turn_moves_to_a_resting_house_ad_midway) {
  ads_rig rig;
  rig.load_scripted(document_of({interstitial("admob"), interstitial("tarvik")}));
  rig.scripted["admob"]->fills.reset();
  rig.warm_up();
  play_list& list = rig.core->interstitials().road_map;
  // Makes the house ad look as if it had just been tried, so it is resting when the turn reaches
  // it.
  list.hooks[1].last_try = rig.core->now();
  // The display counts as one network ad and moves the turn to the house ad while admob's load is
  // still unanswered. The failure that follows then has to carry on from a turn that changed under
  // it.
  rig.scripted["admob"]->say(ad_unit::interstitial, displayed);
  rig.scripted["admob"]->say(ad_unit::interstitial, preload, false);
  EXPECT_EQ(list.counter, 0u);
  // Neither hook is loaded again: the house ad is resting and admob has just failed, so the pass
  // has to stop instead of going round.
  EXPECT_THAT(rig.calls, ElementsAre("load admob"));
}

TEST(rewarded_videos, keep_each_placement_within_its_limits) {
  ads_rig rig;
  // The limits are JSON inside a string, so they are parsed separately from the document. A daily
  // limit of 0 turns a placement off, and an entry that is not an object, like "odd", sets no
  // limits.
  const char* limits = R"({"shop": {"shows_per_hour": 1, "shows_per_day": "2"},
                           "off": {"shows_per_day": 0}, "odd": 3})";
  rig.load_scripted(document_of({hook_of("admob", "rewarded_video", {{"par", limits}})}));
  const auto reason = [&](const char* name) {
    return to_string(rig.core->videos().is_video_ready(name));
  };
  EXPECT_EQ(reason("shop"), "not_initialized");
  rig.warm_up();
  EXPECT_EQ(reason("off"), "hookname_disabled");
  play_video(rig, "odd");
  EXPECT_EQ(reason("odd"), "ready");

  play_video(rig, "shop");
  EXPECT_EQ(reason("shop"), "hour_cap_reached");
  rig.pass_time(1h);
  EXPECT_EQ(reason("shop"), "ready");
  play_video(rig, "shop");
  // Two shows have used up the daily limit as well, but the hourly one is reported first.
  EXPECT_EQ(reason("shop"), "hour_cap_reached");
  rig.pass_time(22h);
  EXPECT_EQ(reason("shop"), "day_cap_reached");
  // The first video is now just over 24 hours old and the second about 23, so one show counts
  // against the limit of two.
  rig.pass_time(1h + 1s);
  EXPECT_EQ(reason("shop"), "ready");
}

TEST(rewarded_videos, report_a_reward_once_and_reload_however_they_end) {
  using ending = std::vector<std::pair<unit_action, bool>>;
  // Once a reward is granted, closing adds nothing. Without one, both the failed end and the
  // closing report false, so the second case expects two entries.
  const struct {
    ending events;
    std::vector<bool> rewards;
    bool shows = true;
  } cases[]{{{{playback_ended, true}, {closed, false}}, {true}},
            {{{playback_ended, false}, {closed, false}}, {false, false}},
            {{{closed, false}}, {false}},
            // The network had lost the video it said it had, and says nothing more.
            {{}, {false}, false}};
  // One rig serves all the cases, so each depends on the reload after the one before.
  ads_rig rig;
  rig.load_scripted(document_of({hook_of("admob", "rewarded_video")}));
  rig.warm_up();
  for (const auto& [events, rewards, shows] : cases) {
    rig.scripted["admob"]->shows_video = shows;
    // True even when the network turns out to have no video; that failure arrives only as a false
    // reward.
    EXPECT_TRUE(rig.core->videos().show_video());
    EXPECT_EQ(to_string(rig.core->videos().is_video_ready()), "bad_hook_settings_0");
    for (const auto& [action, success] : events) {
      rig.scripted["admob"]->say(ad_unit::video, action, success);
    }
    // Empties the list too, so each case sees only its own rewards.
    EXPECT_EQ(std::exchange(rig.rewards, {}), rewards);
    rig.wait(300ms);
    EXPECT_TRUE(rig.core->videos().is_video_ready().ready);
  }
}

TEST(rewarded_videos, go_on_to_the_next_network_after_a_video_left_early_on_any) {
  for (const char* network : {"admob", "appodeal", "vungle"}) {
    SCOPED_TRACE(network);
    ads_rig rig;
    // Uses load() and not load_scripted(), so the video is left through the X on screen and not by
    // a scripted answer.
    rig.load(
        document_of({hook_of(network, "rewarded_video"), hook_of("unityads", "rewarded_video")}));
    rig.warm_up();
    ASSERT_TRUE(rig.core->videos().show_video());
    rig.wait(1s);
    rig.tap(rig.find_text("X").value());
    rig.wait(1s);
    EXPECT_EQ(rig.rewards, std::vector{false});
    EXPECT_TRUE(rig.core->videos().is_video_ready().ready);
  }
}

TEST(rewarded_videos, one_that_has_expired_is_loaded_again_once_when_asked_for) {
  ads_rig rig;
  rig.load_scripted(document_of({hook_of("admob", "rewarded_video")}));
  rig.warm_up();
  take(rig.calls);
  rig.scripted["admob"]->video_ready = false;
  // Checking only reports the state and starts no load, as the empty log two seconds later shows.
  // is_video_ready() is the call that starts one, and asking twice must not start a second.
  EXPECT_EQ(to_string(rig.core->videos().check_is_video_ready("")), "no_fill");
  rig.wait(2s);
  EXPECT_THAT(rig.calls, ElementsAre());
  for (int asked = 0; asked < 2; ++asked) {
    rig.core->videos().is_video_ready();
    rig.wait(600ms);
  }
  EXPECT_THAT(rig.calls, ElementsAre("load admob"));
}

TEST(banners, move_on_after_no_fill_and_make_way_for_ads_and_the_privacy_notice) {
  ads_rig rig{with_banners};
  rig.load_scripted(document_of(
      {hook_of("admob", "banner"), hook_of("kidoz", "banner"), interstitial("vungle")}));
  rig.scripted["admob"]->fills = false;
  rig.wait(2s);
  // Admob had no fill, so the turn is with kidoz, and its banner is up before the interstitial has
  // to push it aside.
  rig.scripted["kidoz"]->say(ad_unit::banner, show, true);
  rig.warm_up();
  EXPECT_THAT(take(rig.calls), ElementsAre("load admob", "load kidoz", "load vungle"));
  play_interstitial(rig);
  // Both banner hooks are hidden, but only kidoz, whose turn it is, is loaded again afterwards.
  EXPECT_THAT(take(rig.calls),
              ElementsAre("hide admob", "hide kidoz", "show vungle", "load kidoz", "load vungle"));

  // While the notice is up, even the end of an ad brings no banner back. Its closing loads one at
  // once, without any wait.
  rig.platform.events().dispatch(privacy_notice_event{true});
  play_interstitial(rig);
  EXPECT_THAT(take(rig.calls), testing::Not(testing::Contains("load kidoz")));
  rig.platform.events().dispatch(privacy_notice_event{false});
  EXPECT_THAT(take(rig.calls), ElementsAre("load kidoz"));
}

TEST(panels, stay_hidden_until_asked_for_and_once_after_the_menus_interstitial) {
  ads_rig rig;
  rig.load_scripted(document_of({hook_of("kidoz", "panel"), interstitial("admob")}));
  rig.warm_up();
  EXPECT_THAT(take(rig.calls), ElementsAre("load kidoz", "load admob"));
  // The third argument makes the next show_panel() call refuse once, so the panel does not come up
  // straight after this ad.
  rig.core->interstitials().show_interstitial("change_scene", true, true);
  EXPECT_FALSE(rig.core->panels().show_panel());
  EXPECT_TRUE(rig.core->panels().show_panel());
  EXPECT_THAT(rig.calls, ElementsAre("show admob", "show kidoz"));
}

TEST(house_banner, takes_only_a_plain_name_and_a_whole_picture) {
  // The first request asks which banner to show, the second fetches its picture. A name that could
  // lead out of the banner folder must stop after the first.
  struct served {
    std::string name;
    bool whole;
    std::size_t requests;
    bool gated = false;
  };
  for (const served& each : {served{"boats", true, 2},
                             {"boats", false, 2},
                             {"../up", true, 1},
                             {"boats", true, 2, true}}) {
    loopback_server server;
    build_choice build = with_banners;
    build.overrides.insert(build.overrides.end(),
                           {{"web_host", server.host()}, {"network_mode", "http://"}});
    if (each.gated) build.overrides.emplace_back("parental_gate", "true");
    // A squarer screen than the picture's, which must not cut off its ends.
    ads_rig rig{build, [](runtime_options& device) { device.screen_width_px = 1024; }};
    const std::string file = each.name + "_landscape-hd.png";
    const auto png = rig.platform.files().read("lib_ads/lib_ads_banner.png", directory::resource);
    server.serve("/velmora_games/banners.php",
                 {.body = json{{"name", each.name}, {"url", "store.invalid/boats"}}.dump()});
    server.serve("/velmora_games/banners/" + file, {.body = png.value(), .cut_short = !each.whole});
    rig.load_scripted(document_of({hook_of("admob", "banner")}));
    // Leaves admob's load unanswered, so the house banner cannot owe its place to an answer from
    // the network.
    rig.scripted["admob"]->fills.reset();
    rig.core->banners().tarvik_banner_disabled = false;
    rig.wait(1100ms);
    rig.settle();

    const bool appears = each.whole && each.requests == 2;
    EXPECT_EQ(server.requests().size(), each.requests);
    // A picture cut short must leave no file behind, or a later look for it could find the broken
    // one.
    EXPECT_EQ(rig.platform.files().exists(file), appears);
    // Taps in every case, so a banner that should not be there would give itself away by opening
    // its link.
    rig.tap({240, 20});
    // The link waits behind the parental gate.
    EXPECT_EQ(rig.gate.is_open(), appears && each.gated);
    if (each.gated) continue;
    const auto opened = take_journal(rig.platform, "open_url");
    ASSERT_EQ(opened.size(), appears ? 1u : 0u);
    if (appears) {
      EXPECT_EQ(opened[0]["url"], "https://store.invalid/boats");
      const auto& placed = rig.platform.stage().children().back();
      // The stage names the picture without the -hd suffix, though the file stored has it.
      EXPECT_EQ(dynamic_cast<const image&>(*placed).path(), each.name + "_landscape.png");
      EXPECT_LE(placed->content_bounds().width(), rig.game.edges().width());
    }
  }
}

TEST(loading_curtain, ends_by_a_late_touch_by_the_ads_end_or_by_itself) {
  ads_rig rig{{.overrides = {{"show_ad_loading_screen", "true"}}}};
  rig.load_scripted(document_of({interstitial("admob")}));
  rig.warm_up();
  loading_curtain& curtain = rig.core->curtain();
  rig.core->interstitials().show_interstitial("change_scene", true);
  rig.wait(300ms);
  // A touch 300 ms after the curtain rises is ignored; one at 600 ms takes it down.
  rig.tap(content_centre);
  EXPECT_TRUE(curtain.is_up());
  rig.wait(300ms);
  rig.tap(content_centre);
  EXPECT_FALSE(curtain.is_up());

  curtain.show_ad_loading_screen(true);
  // The ad shown at the start is still open, so this closing is what lowers the second curtain.
  // The third gets no event and must lower itself within 2100 ms.
  rig.scripted["admob"]->say(ad_unit::interstitial, closed);
  EXPECT_FALSE(curtain.is_up());
  curtain.show_ad_loading_screen(true);
  rig.wait(2100ms);
  EXPECT_FALSE(curtain.is_up());
}

// The hooks take turns, so four ads hold two network ones and three runs make six, passing the
// marks at one and five. No run plays five ads, so the second mark is reached only if the count
// outlives a run, and the first must not be sent again by the later ones.
TEST(milestones, count_network_ads_across_runs_and_are_sent_once) {
  ads_rig rig;
  for (int run = 0; run < 3; ++run) {
    rig.load_scripted(document_of({interstitial("tarvik"), interstitial("admob")}));
    rig.warm_up();
    for (int ad = 0; ad < 4; ++ad) play_interstitial(rig);
  }
  lines sent;
  for (const json& event : take_journal(rig.platform, "analytics")) sent.push_back(event["name"]);
  EXPECT_THAT(sent, ElementsAre("ads_displayed_01", "ads_displayed_05"));
}

TEST(ad_audio, is_silent_on_ios_until_a_second_after_the_ad_and_keeps_the_music_off) {
  ads_rig rig{{.store = app_store::itunes}};
  rig.load_scripted(document_of({hook_of("admob", "rewarded_video")}));
  rig.warm_up();
  const channel music = rig.game.sounds.bgMusic();
  for (const bool music_on : {true, false}) {
    rig.game.sounds.toggleMusic(music_on);
    play_video(rig, "");
    // play_video() has already waited 300 ms after the end, so the silence must outlast the ad
    // itself.
    EXPECT_TRUE(music.is_paused());
    EXPECT_LT(rig.platform.audio().master_volume(), 0.001);
    rig.wait(1s);
    // The volume comes back either way, but music the player had turned off must not start again.
    EXPECT_EQ(music.is_playing(), music_on);
    EXPECT_EQ(rig.platform.audio().master_volume(), 1);
  }
}

TEST(mediation_debug, parameters_need_a_debug_build_and_the_panel_works_the_core) {
  for (const bool debug : {false, true}) {
    ads_rig rig{{.debug = debug}};
    rig.load_scripted(
        document_of({interstitial("kidoz", {{"s", 1}}), hook_of("admob", "rewarded_video")}));
    set_debug_params(*rig.core,
                     {.get_remote_settings_disabled = true, .change_scene_max_counter = 2});
    test(*rig.core, {240, -150});
    rig.warm_up();
    // Counts the scene change that finally shows an ad. The debug limit of 2 applies only in a
    // debug build; otherwise the limit set here is ignored and it takes 7. The bound of 9 ends the
    // loop if none is shown.
    int changes = 1;
    while (changes < 9 && !rig.core->interstitials().change_scene("change_scene")) ++changes;
    EXPECT_EQ(changes, debug ? 2 : 7);

    rig.tap(rig.find_text("Show video").value());
    EXPECT_EQ(rig.calls.back(), "show admob");
    rig.scripted["admob"]->say(ad_unit::video, closed);
    // A single step brings up the alert but is too short for the next video to load, so the panel
    // still finds none available.
    rig.platform.step();
    EXPECT_EQ(rig.platform.alerts().current()->title, "Huh");
    EXPECT_TRUE(rig.find_text("Video not available"));
  }
}

}  // namespace
}  // namespace zumbelo
