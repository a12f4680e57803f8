/*
 * Checks how the ads core gets its settings and how it starts. A document passes through
 * read_settings, which accepts or refuses it as a whole; one downloaded from a loopback server is
 * also cached on disk for later starts, and a refused one leaves the default in place. The later
 * tests follow the state file, the timed start of the adapters, a long suspend and the removal of
 * ads. Loading the same rig again stands for another launch with the files of the first.
 */
#include "lib_ads/ads_rig.hpp"
#include "platform/device/files.hpp"
#include "platform/input/input.hpp"
#include "support/loopback_server.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

const settings play = make_settings({});
const std::string settings_path = "/ads/get_settings_v3.php";

build_choice served_by(const loopback_server& server) {
  return {.overrides = {{"web_host", server.host()}, {"network_mode", "http://"}}};
}

void start_run(ads_rig& rig) {
  rig.load();
  rig.wait(1100ms);
  rig.settle();
}

TEST(ads_settings, one_bad_hook_of_this_store_spoils_the_document) {
  // Each patch is applied to the default document, and the flag says whether the result may be
  // used. A 7 in the itunes list does no harm because the store here is play. Numbers may come as
  // text with a leading blank or plus, so " 2" and "+2" pass, while "+-2" and " " fail. An empty
  // list of hooks is accepted, an empty object or a missing list is not.
  const std::pair<const char*, bool> patches[]{
      {R"([])", true},
      {R"([{"op":"replace","path":"/s/play","value":[]}])", true},
      {R"([{"op":"replace","path":"/s/itunes/0","value":7}])", true},
      {R"([{"op":"replace","path":"/s/play/1/pr","value":"2"}])", true},
      {R"([{"op":"replace","path":"/s/play/1/pr","value":" 2"}])", true},
      {R"([{"op":"replace","path":"/s/play/1/pr","value":"+2"}])", true},
      {R"([{"op":"replace","path":"/s/play/1/pr","value":"+-2"}])", false},
      {R"([{"op":"replace","path":"/s/play/1/pr","value":" "}])", false},
      {R"([{"op":"replace","path":"/s/play/1/pid","value":""}])", true},
      {R"([{"op":"replace","path":"/a","value":"other"}])", false},
      {R"([{"op":"replace","path":"/s/play","value":{}}])", false},
      {R"([{"op":"replace","path":"/s/play/1","value":"admob"}])", false},
      {R"([{"op":"replace","path":"/s/play/1/pr","value":"x"}])", false},
      {R"([{"op":"remove","path":"/s/play/2/ty"}])", false},
      {R"([{"op":"remove","path":"/s/play/2/pid"}])", false},
      {R"([{"op":"remove","path":"/s/play"}])", false}};
  for (const auto& [patch, valid] : patches) {
    const json document = default_settings_document(play).patch(json::parse(patch));
    EXPECT_EQ(read_settings(document, play).has_value(), valid) << patch;
  }
}

TEST(ads_settings, reads_values_as_the_server_writes_them) {
  // In turn: tid "77" makes the first hook a tarvik one and replaces both ids; an empty tid
  // changes nothing, cap "x" falls back to 1, and par is JSON within a string from which yAlign is
  // taken but pid is not; mid as the number 5 disables mobvista, whereas the text "5" does not;
  // fpe counts as the number 1 but not as the text "1".
  json document = document_of({
      hook_of("chartboost", "interstitial", {{"tid", "77"}, {"cap", "3"}, {"fpe", "1"}}),
      hook_of("chartboost", "banner",
              {{"tid", ""}, {"cap", "x"}, {"par", R"({"yAlign":"bottom","pid":"no"})"}}),
      hook_of("mobvista", "panel", {{"mid", 5}, {"par", 4}}),
      hook_of("mobvista3", "other", {{"mid", "5"}, {"fpe", 1}}),
  });
  // Blanks go even from inside a name and empty names are dropped, so " a b, ,c," gives ab and c.
  // A tba of "0" reads as no interval at all.
  document.update({{"eu", 1}, {"h", " a b, ,c,"}, {"tba", "0"}});
  const lib_ads_settings read = read_settings(document, play).value();
  EXPECT_TRUE(read.is_eu);
  EXPECT_THAT(read.hook_names, ElementsAre("ab", "c"));
  EXPECT_FALSE(read.seconds_between_ads);
  EXPECT_EQ(read.version, "0");

  const auto facts = [&](int i) {
    const hook& h = read.hooks.at(i);
    return fmt::format("{} {} {} {} {} {}", h.provider, *h.pid, *h.sid, h.cap,
                       h.not_after_own_provider, to_string(h.yAlign));
  };
  EXPECT_EQ(facts(0), "tarvik 77 77 3 false top");
  EXPECT_EQ(facts(1), "chartboost P S 1 false bottom");
  EXPECT_EQ(facts(2), "mobvista_disabled P S 1 false top");
  EXPECT_EQ(facts(3), "mobvista P S 1 true top");
  EXPECT_NE(read.hooks[2].count_group, read.hooks[3].count_group);
}

TEST(ads_settings, a_valid_download_is_used_cached_and_not_asked_for_again_until_due) {
  loopback_server server;
  const json sent = document_of({hook_of("kidoz", "rewarded_video", {{"pr", "4"}, {"v", 21}})});
  server.serve(settings_path, {.body = sent.dump()});
  ads_rig rig{served_by(server)};
  start_run(rig);
  EXPECT_EQ(server.requests().at(0).target,
            fmt::format("{}?app=mirtovan&store=play&version=8&app_version=1.29"
                        "&app_version_string={}&build=1&api=34&as=0",
                        settings_path, rig.platform.options().app_version));
  EXPECT_EQ(rig.core->videos().road_map.hooks.at(0).provider, "kidoz");
  EXPECT_EQ(rig.game.utils.loadTable("lib_ads_settings.json")["s"]["play"][0]["pr"], 4);

  // A download falls due after about six hours. The start at 5 h 59 min makes do with the cache; a
  // minute later the server is asked again, now with version 21, taken from v in the cached hook.
  rig.pass_time(5h + 59min);
  start_run(rig);
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(rig.core->videos().road_map.hooks.at(0).provider, "kidoz");
  rig.pass_time(1min);
  start_run(rig);
  EXPECT_EQ(server.requests().at(1).query.at("version"), "21");
}

TEST(ads_settings, a_bad_reply_leaves_the_default_and_only_a_network_error_is_retried) {
  // The number is the count of requests after two starts. A complete reply, even a useless one,
  // puts off the next request, so it stays at 1; the reply cut short counts as a network error,
  // and the second start asks again.
  const std::pair<loopback_server::reply, std::size_t> cases[]{
      {{.body = "<html>"}, 1},
      {{.status = 500, .body = document_of({hook_of("kidoz", "interstitial")}).dump()}, 1},
      {{.body = document_of({}).dump(), .cut_short = true}, 2}};
  for (const auto& [reply, requests] : cases) {
    loopback_server server;
    server.serve(settings_path, reply);
    ads_rig rig{served_by(server)};
    start_run(rig);
    EXPECT_EQ(rig.core->videos().road_map.hooks.at(0).provider, "admob");
    EXPECT_FALSE(rig.game.utils.fileExists("lib_ads_settings.json"));
    start_run(rig);
    EXPECT_EQ(server.requests().size(), requests) << reply.body;
  }
}

TEST(ads_state_file, keeps_its_shape_and_reads_a_value_of_the_wrong_type_as_missing) {
  // As earlier versions wrote it: the same text comes back out.
  const std::string stored =
      R"({"ads_counter":{"ads_displayed_01":true,"ads_displayed_05":true,"cnt":7},)"
      R"("gift_box_video":[],"last_banner_update":1700000100,"last_suspend":1700000200,)"
      R"("last_update":1700000000,"shop_video":[1700000300,1700000400]})";
  EXPECT_EQ(json_text(encode_ads_memory(decode_ads_memory(*parse_json(stored)))), stored);

  // A wrong element is dropped on its own: from shop_video 1 and 2 remain, since 1e30 does not fit
  // 64 bits. The counter survives with count 0 for "7", and a milestone needs a true, not the
  // number 1.
  const ads_memory odd = decode_ads_memory(json::parse(
      R"({"last_update":"1700000000","last_suspend":1.5,"ads_counter":{"cnt":"7",
          "ads_displayed_01":1,"ads_displayed_05":true},"shop_video":[1,"a",{},1e30,2],
          "last_banner_update":[5],"gift_box_video":{}})"));
  EXPECT_FALSE(odd.last_update || odd.last_suspend || odd.last_banner_update);
  ASSERT_TRUE(odd.ads_counter);
  EXPECT_EQ(odd.ads_counter->count, 0);
  EXPECT_THAT(odd.ads_counter->milestones, ElementsAre(5));
  EXPECT_THAT(odd.shows,
              ElementsAre(std::pair{std::string("shop_video"), std::vector<std::int64_t>{1, 2}}));
  EXPECT_EQ(json_text(encode_ads_memory(decode_ads_memory(json::array()))), "{}");
}

TEST(ads_start, tells_why_it_does_not_start) {
  const struct {
    build_choice build;
    bool simulator;
    std::string_view info;
  } cases[]{{{.overrides = {{"showAds", "0"}}}, false, "ads_disabled"},
            {{}, true, "is_simulator"},
            {{.overrides = {{"ads_free", "1"}}}, false, "no_provider_mode"},
            {{}, false, ""}};
  for (const auto& [build, simulator, info] : cases) {
    SCOPED_TRACE(info);
    ads_rig rig{build, [&](runtime_options& device) { device.simulator = simulator; }};
    std::vector<std::string> refusals;
    // Listening has to begin before load, as the refusal is announced during the start.
    rig.tasks.listen<lib_ads_v2_event>([&](const lib_ads_v2_event& event) {
      if (event.result == "ads_disabled") refusals.emplace_back(event.info);
    });
    rig.load();
    rig.wait(1100ms);
    EXPECT_EQ(refusals, info.empty() ? lines{} : lines{std::string(info)});
  }
}

TEST(ads_start, spreads_the_adapters_and_waits_for_the_last) {
  ads_rig rig;
  rig.load_scripted(document_of(
      {hook_of("admob", "rewarded_video", {{"sid", "video"}}), hook_of("kidoz", "interstitial"),
       hook_of("admob", "interstitial", {{"sid", "app"}}), hook_of("vungle", "banner"),
       hook_of("vungle", "unknown", {{"sid", "A"}}),
       hook_of("vungle", "interstitial", {{"sid", "B"}})}));
  rig.wait(2500ms);
  EXPECT_TRUE(rig.core->providers().ready("kidoz"));
  EXPECT_FALSE(rig.core->providers().ready("vungle"));
  // After 7.9 s of waiting no ad has been asked for yet, as the adapters start one after another;
  // the first load shows up by 9.9 s and the next within 0.2 s more.
  rig.wait(5400ms);
  // The interstitial's sid wins although the rewarded video stands first. For vungle the sid of an
  // unknown type is gathered too, but not the banner's.
  EXPECT_EQ(rig.scripted["admob"]->started_with.sid, "app");
  EXPECT_THAT(rig.scripted["vungle"]->started_with.all_sids, ElementsAre("A", "B"));
  EXPECT_THAT(rig.calls, ElementsAre());
  rig.wait(2s);
  EXPECT_THAT(take(rig.calls), ElementsAre("load admob"));
  rig.wait(200ms);
  EXPECT_THAT(take(rig.calls), ElementsAre("load kidoz"));
}

TEST(ads_start, begins_afresh_only_after_more_than_an_hour_away) {
  ads_rig rig;
  rig.load_scripted(document_of({hook_of("admob", "rewarded_video")}));
  rig.warm_up();
  // The short absence must come first: the long one discards the loaded video, which is not ready
  // again until the next warm-up.
  for (const auto& [away, ready] : {std::pair{59min, true}, {61min, false}}) {
    rig.platform.input().post(system_event{system_event_type::suspend});
    // Stepping here lets the core see the suspend before the clock moves, so that the absence is
    // measured from it.
    rig.platform.step();
    rig.pass_time(away);
    rig.platform.input().post(system_event{system_event_type::resume});
    rig.platform.step();
    EXPECT_EQ(rig.core->videos().is_video_ready().ready, ready);
  }
  rig.warm_up();
  EXPECT_TRUE(rig.core->videos().is_video_ready().ready);
}

TEST(ads_start, replaces_an_old_advertising_id_once_and_waits_for_ad_quality) {
  ads_rig rig{{.overrides = {{"ironsource_adquality", "true"}}}};
  // This id lacks the uuid mark, so the start puts a generated one in its place and marks it; the
  // second load below keeps that id.
  rig.game.utils.saveTable({{"adid", "of the device"}}, "adid.json");
  rig.load(document_of({hook_of("admob", "rewarded_video")}));
  rig.warm_up();
  const json first = rig.game.utils.loadTable("adid.json");
  EXPECT_EQ(first["uuid"], true);
  EXPECT_THAT(*as_text(first["adid"]), testing::MatchesRegex("[0-9a-f-]{36}"));
  EXPECT_THAT(rig.plugin_calls(), testing::Contains("init({})"));
  EXPECT_TRUE(rig.core->videos().is_video_ready().ready);

  rig.load();
  rig.warm_up();
  EXPECT_EQ(rig.core->utils().ADID, as_text(first["adid"]));
}

TEST(ads_start, removing_ads_leaves_only_the_videos_of_rewarded_only_mode) {
  for (const bool rewarded_only : {false, true}) {
    ads_rig rig{{.overrides = {{"force_show_rewarded", rewarded_only ? "1" : "0"}}}};
    rig.load_scripted(
        document_of({hook_of("admob", "rewarded_video"), hook_of("admob", "interstitial")}));
    rig.warm_up();
    rig.core->remove_ads();
    EXPECT_TRUE(rig.game.tarvik_settings.showAds) << "the build's setting stays as it was made";
    EXPECT_FALSE(rig.game.switched.showAds) << "what the rest of the game asks is switched off";
    // The second warm-up gives time to load again, so that a missing interstitial shows a refusal
    // and not a mere delay.
    rig.warm_up();
    EXPECT_FALSE(rig.core->interstitials().show_interstitial("change_scene", true));
    EXPECT_EQ(rig.core->videos().is_video_ready().ready, rewarded_only);
  }
}

}  // namespace
}  // namespace zumbelo
