/*
 * Drives the house ad adapter, its gate and its views against a loopback ad server. `house_server`
 * answers requests from a `creative` and a `layout`, which a test changes and then hands over with
 * `publish`. `house_ads` puts the adapter into a game of its own and records its reports and unit
 * answers; `load` fetches an ad and `show` fetches and displays a given layout. The first test
 * instead plays two whole runs of a game, in which the mediation decides when the ad appears.
 * Hostile replies and templates are checked by the reported status and by what is left on disk or
 * on screen.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "interface/game_interface.hpp"
#include "lib_ads/house/lib_ads_tarvik.hpp"
#include "lib_ads/house/star_rating.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/numeric_text.hpp"
#include "platform/display/sprite.hpp"
#include "platform/time/event_bus.hpp"
#include "services/modal_overlay.hpp"
#include "support/online_game.hpp"

namespace zumbelo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using reply = loopback_server::reply;
using testing::ElementsAre;
using testing::StartsWith;
using enum house_ad_status;

// The identifier has two parts to play in `by_openssl`: its first 32 characters are the key, and
// the whole of it starts the plain text.
constexpr const char* adid = "123e4567-e89b-42d3-a456-426614174000";
// The name in the cache lacks the suffix of the served file: `/poster-hd.png` is stored and shown
// as `poster.png`.
constexpr const char* poster = "xpcache/poster.png";
constexpr const char* cross = "xpcache/cross.png";

/// The identifier of `adid` joined to a package id, as the `openssl` command computes it.
std::string by_openssl(const std::string& sku) {
  std::string key;
  // `openssl` takes its key in hexadecimal, so each character becomes two digits: "1" turns into
  // 31, and 32 characters make the 64 digits of a 256-bit key.
  for (const char c : std::string_view(adid, 32)) key += fmt::format("{:02x}", static_cast<int>(c));
  // `printf %s` adds no newline that would be encrypted too. `{:032}` pads the 0 to the 32 digits
  // of a 16-byte initialization vector, and `-A` keeps the base64 text on one line.
  const std::string command = fmt::format(
      "printf %s {}{} | openssl enc -aes-256-cbc -K {} -iv {:032} -base64 -A", adid, sku, key, 0);
  std::array<char, 256> output{};
  FILE* const pipe = popen(command.c_str(), "r");
  const std::size_t length = std::fread(output.data(), 1, output.size(), pipe);
  EXPECT_EQ(pclose(pipe), 0);
  // The buffer starts zeroed, so the view ends where shorter output ends. Without a newline `find`
  // gives `npos`, and `substr` then keeps the whole text.
  return std::string(output.data(), length).substr(0, std::string_view(output.data()).find('\n'));
}

/// An ad server with one good creative, which a test may spoil first.
struct house_server : maker_servers {
  // Members are initialized before this body runs, so `publish` already sees the `creative` and
  // `layout` declared below.
  house_server() {
    for (const char* name : {"/poster-hd.png", "/cross-hd.png"}) serve(name, png_reply());
    publish();
  }

  // Serializes the current `creative` and `layout` into the handler. A later change to either has
  // no effect on the server until this is called again. A reply passed in takes the place of the
  // creative's or the template's.
  void publish(const std::optional<reply>& creative_reply = {},
               const std::optional<reply>& template_reply = {}) {
    const json served{{"success", true}, {"request_id", 77}, {"assets", creative}};
    const json document{{"success", true}, {"template", {{"version", 3}, {"layout", layout}}}};
    serve_with("/tarvik_xp.php", [ad = creative_reply.value_or(reply{.body = served.dump()}),
                                  tpl = template_reply.value_or(reply{.body = document.dump()})](
                                     const request& asked) {
      // Queries with `cn` or `ref` are reports and get a bare success. Of the rest, those with
      // `tpl` want the template and the others the creative.
      if (asked.query.contains("cn") || asked.query.contains("ref"))
        return reply{.body = R"({"success":true})"};
      return asked.query.contains("tpl") ? tpl : ad;
    });
  }

  std::vector<std::string> asked_with(std::string_view part) const {
    auto targets = asked("/tarvik_xp.php");
    // Keeps order and duplicates, so a test can count repeated requests.
    std::erase_if(targets,
                  [&](const std::string& target) { return target.find(part) == target.npos; });
    return targets;
  }

  // Numbers come partly as text on purpose of coverage: the template version is "3" here and 3 in
  // the template document, and both must count as the same version.
  json creative{{"template", "plain.json"},
                {"tpl_version", "3"},
                {"assets", {{"poster", host() + "/poster.png"}, {"cross", host() + "/cross.png"}}},
                {"url", "https://store.invalid/other"},
                {"sku", "com.tarvik.other"},
                {"rating_show", "0"},
                {"rating_value", 4.25},
                {"users_show", true},
                {"users_value", "1234567"}};
  // The cross lies at z 2 beside the poster. Touching the item marked `action` follows the
  // creative's url, and touching the one marked `close` ends the ad.
  json layout = json::parse(R"({"items": {
      "poster": {"asset": "poster", "w": 200, "h": 200, "touch_id": "action"},
      "cross": {"asset": "cross", "w": 30, "h": 30, "x": 200, "z": 2, "touch_id": "close"}}})");
};

/// The adapter on its own, in a game whose mediation serves no ads.
struct house_ads {
  explicit house_ads(std::vector<std::string> options = {})
      : game(maker.start(without_ads(std::move(options)))) {
    listener.listen<TarvikAdsEvent>(
        [this](const TarvikAdsEvent& event) { reports.push_back(event); });
    listener.listen<unit_event>([this](const unit_event& event) { answers.push_back(event); });
  }

  static std::vector<std::string> without_ads(std::vector<std::string> options) {
    options.insert(options.end(), {"--set", "showAds=false"});
    return options;
  }

  const TarvikAdsEvent& load() {
    adapter.init({.pid = "9"});
    adapter.load_interstitial({.pid = "9"});
    game.settle();
    // With no report at all, `size() - 1` wraps round to a huge index and `at` throws, which fails
    // the test instead of reading outside the vector.
    return reports.at(reports.size() - 1);
  }

  /// Each layout under a version of its own, so that none is taken from the cache.
  house_ad_status show(const json& layout) {
    maker.layout = layout;
    // Incremented before use: the first layout shown gets version 4, which differs from the 3 that
    // a plain `load` may have cached.
    maker.creative["tpl_version"] = ++template_version;
    maker.publish();
    load();
    adapter.show_interstitial({});
    // The latest report, whatever step it came from; a load that fails without a display would
    // show up here as well.
    return reports.back().status;
  }

  /// From the centre of the screen.
  point place_of(std::string_view picture) { return game.find(picture).centre() - content_centre; }

  // The order of the members matters. The server must exist before the game that is started from
  // it, and `listener`, being last, is destroyed first, so no event can reach vectors that are
  // already gone.
  house_server maker;
  test_game game;
  lib_ads_utils utils{game.game()};
  lib_ads_tarvik adapter{utils, game.game().parental_gate};
  std::vector<TarvikAdsEvent> reports;
  std::vector<unit_event> answers;
  int template_version = 3;
  scope listener{game.platform()};
};

// Raises the level-completed popup directly, without playing a level, and leaves a second for an
// ad to follow it.
void complete_level(test_game& game) {
  const auto ui = new_interface(game.game());
  game.platform().scenes().current()->insert(ui);
  ui->new_level_completed_popup();
  game.wait(1s);
}

TEST(house_ads, one_is_cached_shown_after_a_level_and_clicked_through_the_gate) {
  house_server maker;
  // A stored identifier makes the requests predictable: `by_openssl` can work out beforehand what
  // the game must send.
  std::ofstream(maker.home.documents / "adid.json") << json{{"adid", adid}};
  std::ofstream(maker.home.documents / "session.dat") << json{{"adid_removed", true}};
  const std::string base =
      "/tarvik_xp.php?o=landscape&s=play&aaid=" + by_openssl("") +
      "&w=568&h=320&a=101&q=-hd&app_version=1.29&app_version_string=1.29&build=1&api=34";
  // Both runs share the server and its home directory. What the first run caches is there for the
  // second, so template, poster and referral are expected once, but displays and clicks twice.
  for (int run = 0; run < 2; ++run) {
    auto game = maker.start({"--set", "parental_gate=true"});
    // Alternates game time with waiting for the network, so that a request begun in one second is
    // answered before the next one starts.
    for (int second = 0; second < 15; ++second) {
      game.wait(1s);
      game.settle();
    }
    complete_level(game);
    EXPECT_FALSE(game.shows(poster)) << "no ad follows the first level of a run";
    game.wait(120s);
    complete_level(game);
    game.press(poster);
    // Cancelling the gate leaves the ad up: no url is opened and the keys stay blocked, and the
    // same poster can be pressed again.
    game.press("parental_gate/cancel.png");
    EXPECT_TRUE(KEY_EVENT_BLOCKED(game.game().platform));
    EXPECT_TRUE(game.events("open_url").empty());
    game.press(poster);
    // Only the right sum opens the url; that also takes the ad down and releases the keys.
    answer_gate(game, gate_sum(game));
    game.settle();
    EXPECT_EQ(game.events("open_url").at(0)["url"], "https://store.invalid/other");
    EXPECT_FALSE(game.shows(poster));
    EXPECT_FALSE(KEY_EVENT_BLOCKED(game.game().platform));
  }
  const std::string click = base + "&cn=clicked&rid=77&asku=" + by_openssl("com.tarvik.other");
  EXPECT_THAT(maker.asked_with("cn=clicked"), ElementsAre(click, click));
  EXPECT_EQ(maker.asked(base + "&cn=displayed&rid=77").size(), 2U);
  // An ad that goes away after a click reports `clicked` and not `closed` to the server.
  EXPECT_TRUE(maker.asked_with("cn=closed").empty());
  EXPECT_THAT(maker.asked_with("tpl="), ElementsAre(base + "&tpl=plain.json"));
  EXPECT_THAT(maker.asked_with("ref="),
              ElementsAre("/tarvik_xp.php?ref=ref&asku=" + by_openssl("com.tarvik.mirtovan")));
  EXPECT_EQ(maker.asked("/poster").size(), 1U);
}

TEST(house_ads, answers_at_once_when_not_started_or_loaded_and_refetches_an_outdated_template) {
  house_ads ads;
  // Showing before the start raises no answer, which is why the load that follows must account for
  // the only one.
  ads.adapter.show_interstitial({});
  ads.adapter.load_interstitial({.pid = "9"});
  ASSERT_EQ(ads.answers.size(), 1U);
  EXPECT_EQ(ads.answers[0].info, "not initialized");
  ASSERT_EQ(ads.load().status, loaded);
  // The loaded ad has not been shown yet, so a second load answers without fetching anything.
  ads.load();
  EXPECT_EQ(ads.answers.back().info, "already loaded");

  ads.adapter.show_interstitial({});
  event_bus& keys = ads.game.platform().events();
  // `dispatch` returns true when a listener took the key.
  EXPECT_TRUE(keys.dispatch(key_event{"space"})) << "in its first second the ad takes every key";
  ads.game.press_back();
  EXPECT_TRUE(ads.game.shows(poster)) << "the back key does nothing in the first second";
  ads.game.wait(1s);
  EXPECT_FALSE(keys.dispatch(key_event{"space"}));
  ads.game.press_back();
  EXPECT_EQ(ads.answers.back().action, unit_action::closed);
  EXPECT_EQ(ads.show(ads.maker.layout), displayed);
  // Version 3 was fetched by `load` and version 4 by `show`; the cached file did not satisfy the
  // newer version.
  EXPECT_EQ(ads.maker.asked_with("tpl=").size(), 2U);
}

TEST(house_ads, reads_its_identifier_back_to_the_advertising_id_in_its_debug_line) {
  house_ads ads({"--debug"});
  std::string aaid;
  ads.listener.listen<lib_ads_event>([&](const lib_ads_event& event) { aaid = event.AAID; });
  testing::internal::CaptureStderr();
  ads.adapter.init({.pid = "9"});
  // No identifier is stored for this game, so the all-zero one is in use.
  const std::string nil = "00000000-0000-0000-0000-000000000000";
  // `{0}` stands in two places: decrypting the sent identifier must give back the very id that was
  // encrypted. The encrypted form is taken from the event, not computed here.
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::HasSubstr(fmt::format("ADID {0}, AAID {1}, AAID decrypted {0}, ASKU ", nil, aaid)));
  EXPECT_FALSE(aaid.empty());
}

TEST(house_ads, does_not_start_without_its_directories) {
  house_ads ads;
  std::vector<std::string> failures;
  ads.listener.listen<lib_ads_event>([&](const lib_ads_event& event) {
    if (!event.success) failures.push_back(event.info.value_or(""));
  });
  // A plain file occupies the name of the cache directory, so that directory cannot be made.
  // Removing the documents altogether then moves the failure one step earlier.
  std::ofstream(ads.maker.home.documents / "xpcache") << "a file";
  ads.adapter.init({});
  fs::remove_all(ads.maker.home.documents.path());
  ads.adapter.init({});
  EXPECT_THAT(failures, ElementsAre("Cache directory error", "Documents directory error"));
}

TEST(house_ads, a_hostile_reply_ends_in_noads_and_stores_no_picture_and_nothing_outside_the_cache) {
  const auto with = [](const char* key, const json& value) {
    return [=](house_server& maker) {
      // A JSON pointer reaches nested members too: `/assets/poster` changes one picture and leaves
      // the other as it was.
      maker.creative[json::json_pointer(key)] = value;
      maker.publish();
    };
  };
  const auto picture = [](const std::function<void(reply&)>& spoil) {
    return [=](house_server& maker) {
      reply answer = png_reply();
      spoil(answer);
      // Only the cross is spoiled. The poster still arrives whole, so the unchanged documents at
      // the end show that a good picture is not kept either when its companion fails.
      maker.serve("/cross-hd.png", answer);
    };
  };
  const auto replies = [](const std::optional<reply>& creative,
                          const std::optional<reply>& document = {}) {
    return [=](house_server& maker) { maker.publish(creative, document); };
  };
  // Each text is only the required beginning of the info. An empty one accepts any wording but
  // still demands that an info is present.
  const std::pair<std::function<void(house_server&)>, std::string> cases[]{
      {replies(reply{.status = 500}), "creative status: 500"},
      {replies(reply{.body = R"({"success":tr)"}), "Creative request failed"},
      {replies(reply{.body = std::string(100'000, '[')}), "Creative request failed"},
      {replies(reply{.body = std::string(17 << 20, ' ')}), ""},
      {replies(reply{.body = R"({"success":true,"assets":3})"}), "Error: missing creative data"},
      {replies({}, reply{.status = 404}), "template status: 404"},
      {replies({}, reply{.body = R"({"success":true,"template":"x"})"}),
       "Error: layout template failed"},
      {with("/template", "../session.dat"), "Error: template failed"},
      {with("/template", ".."), "Error: template failed"},
      {with("/assets", "none"), "Error: missing assets data"},
      {with("/assets/poster", "host/.."), "Error: bad asset datahost/.."},
      {with("/assets/poster", "host/..\\car_snapshot_1_1.png"), "Error: bad asset data"},
      {with("/assets/poster", 5), "Error: bad asset data5"},
      {picture([](reply& r) { r.status = 404; }), "asset status: 404"},
      {picture([](reply& r) { r.content_type = "text/html"; }),
       "asset content_type error: text/html"},
      {picture([](reply& r) { r.cut_short = true; }), ""},
      {picture([](reply& r) { r.body.resize(r.body.size() / 2); }), "Error: bad asset data"},
      {picture([](reply& r) {
         // PNG stores the width big-endian in bytes 16 to 19, so byte 17 counts in steps of
         // 65,536.
         r.body[17] = 1; /* 65,536 pixels wider */
       }),
       "Error: bad asset data"},
  };
  for (const auto& [spoil, info] : cases) {
    SCOPED_TRACE(info);
    // A new server, home and game for each case, so nothing cached by one can help the next.
    house_ads ads;
    ads.adapter.init({});
    ads.game.settle();
    const auto documents = [&] {
      // Write times are compared along with the paths, so overwriting an existing file counts as a
      // change just as adding one does.
      std::map<std::string, fs::file_time_type> found;
      for (const auto& entry : fs::recursive_directory_iterator(ads.maker.home.documents.path())) {
        if (entry.is_regular_file()) found[entry.path()] = entry.last_write_time();
      }
      // The template may rightly be cached before a picture turns out bad, so it is left out of
      // the comparison.
      found.erase(ads.maker.home.documents / "xpcache/plain.json");
      return found;
    };
    // Taken after the start has settled; files written by the start itself are thus not blamed on
    // the reply.
    const auto before = documents();
    spoil(ads.maker);
    EXPECT_EQ(ads.load().status, noads);
    EXPECT_THAT(ads.answers.back().info, testing::Optional(StartsWith(info)));
    EXPECT_EQ(documents(), before);
  }
}

TEST(house_ad_view, places_items_by_blocks_edges_alignment_groups_and_controls) {
  // The screen spans -284 to 284 by -160 to 160. Block 1 is 200 wide and ends at -84; block 2
  // takes the remaining 368, with its centre at 100. Right in block 1 gives -84 - 20 = -104 for an
  // item 40 wide. Block 3 does not count, so left means the screen: -284 + 20 = -264. Aligning
  // puts the item's centre on the line, but `space` keeps it inside. `fix_coords` pulls 900 back
  // to 284 - 20 = 264.
  const std::pair<const char*, point> cases[]{
      {R"({"x": 10, "y": "20", "anchor_x": 0, "offset_y": 5})", {30, 25}},
      {R"({"position": "relative", "block": 1})", {0, 0}},
      {R"({"position": "relative", "block": 1, "right": true, "top": true})", {-104, -150}},
      {R"({"position": "relative", "block": 2, "left": true, "bottom": true})", {-64, 150}},
      {R"({"position": "relative", "block": 3, "left": true})", {-264, 0}},
      {R"({"position": "relative", "block": 2, "block_align": true, "align_y": 0})", {100, -160}},
      {R"({"position": "relative", "block": 1, "block_align": true, "align_mode": "space", "align_x": 1})",
       {-104, 0}},
      {R"({"x": 900, "y": -900, "fix_coords": true})", {264, -150}},
      {R"({"position": "relative", "left": true, "group": "g", "group_x": 7, "layer_y": 3})",
       {7, 3}},
      {R"({"custom_params": {"x": 12, "parent": "ignored"}})", {12, 0}},
  };
  house_ads ads;
  json layout = json::parse(R"({"type": "landscape", "blocks": [{"w": "200"}, {}, {"w": 100}]})");
  for (const auto& [fields, expected] : cases) {
    SCOPED_TRACE(fields);
    json item = json::parse(fields);
    item.update({{"asset", "poster"}, {"w", 40}, {"h", 20}});
    layout["items"] = json::array({item});
    ASSERT_EQ(ads.show(layout), displayed);
    EXPECT_NEAR(ads.place_of(poster).x, expected.x, 1e-6);
    EXPECT_NEAR(ads.place_of(poster).y, expected.y, 1e-6);
  }

  layout["items"] = json::parse(R"({
      "a": {"z": 3, "type": "control", "object": "groups", "object_id": "g", "position": "relative", "block": 1},
      "b": {"z": "2", "asset": "poster", "w": 40, "h": 20, "x": 50, "group": "g"},
      "c": {"asset": "cross", "w": 40, "h": 20, "x": 10, "group": "g"}})");
  ads.show(layout);
  // The two items span -10 to 70, so the group's centre is 30 and the poster lies 20 to the right
  // of it. The control moves that centre to the middle of block 1: -184 + 20 = -164.
  EXPECT_EQ(ads.place_of(poster), point(-164, 0));
  // The z of "2" is text but still ranks as a number, so the poster is drawn after the cross,
  // which has none.
  EXPECT_EQ(ads.game.tree().back().image, poster);
}

TEST(house_ad_view, a_rating_shows_tenths_of_stars_and_groups_the_thousands) {
  house_ads ads;
  ads.show(json::parse(R"({"items": [{"type": "rating"}]})"));
  EXPECT_NEAR(ads.place_of("star_rate.png").x, -34.06, 0.01);
  EXPECT_NEAR(ads.game.find("1 234 567").box.left - content_centre.x, -7.5, 0.01);
  // The minus sign is no digit: three digits stay together without a space after the sign.
  EXPECT_EQ(group_thousands(-999.5), "-999.5");

  // A star's frame is 1 plus its tenths, from 1 for empty to 11 for full. In 4.25 the last star
  // has 2.5 tenths, rounded to 3, hence frame 4; 0.96 rounds up to a full star. Values outside 0
  // to 5 are clamped.
  const std::pair<double, std::vector<int>> cases[]{{4.25, {11, 11, 11, 11, 4}},
                                                    {5.2, {11, 11, 11, 11, 11}},
                                                    {0.96, {11, 1, 1, 1, 1}},
                                                    {-1e300, {1, 1, 1, 1, 1}}};
  for (const auto& [value, expected] : cases) {
    const auto rating = ads.game.platform().stage().add<star_rating>(
        ads.game.game(), star_rating_params{}, rating_figures{.stars = value});
    std::vector<int> frames;
    for (const auto& star : rating->children())
      frames.push_back(dynamic_cast<sprite&>(*star).frame());
    EXPECT_EQ(frames, expected) << value;
  }
}

TEST(house_ad_view, a_hostile_template_is_refused_or_drawn_within_bounds) {
  house_ads ads;
  // Text in place of an object, a number in place of the items, and far too many items: each is
  // refused as a whole, and the refusal must not leave the keys blocked.
  for (const json& layout :
       {json("flat"), json{{"items", 5}}, json{{"items", std::vector(5000, json::object())}}}) {
    EXPECT_EQ(ads.show(layout), display_error);
    EXPECT_FALSE(KEY_EVENT_BLOCKED(ads.game.game().platform));
  }
  ASSERT_EQ(ads.show(json::parse(R"({"blocks": [5, {"h": 1e308}], "items": [
      7, {"asset": "absent"}, {"type": "control", "object": "items", "object_id": 99},
      {"asset": "cross", "w": {}}, {"asset": "cross", "color": ["red"]},
      {"asset": "cross", "custom_params": {"alpha": []}}, {"asset": "cross", "effect": 3},
      {"type": "rect", "effect": {"name": "unknown"}},
      {"type": "rating", "font_size": 1e9, "stars_scale": 1e9, "custom_params": {"scale_x": 1e300, "scale_y": 0}},
      {"asset": "poster", "w": 1e300, "h": 1e300, "blur": 1e300}]})")),
            displayed);
  // Four crosses have one malformed field each and are all drawn. The bare number, the unknown
  // asset and the control without a target add none.
  EXPECT_EQ(ads.game.find_all(cross).size(), 4U) << "a field of the wrong type takes its default";
  EXPECT_LE(ads.game.find(poster).box.width(), 2048);
  // Drawing the frame shows that the huge scales and the blur get through rendering too, not just
  // through layout.
  EXPECT_TRUE(ads.game.shot(ads.maker.home.documents / "drawn.png"));
}

TEST(house_ad_view, an_item_keeps_its_touch_and_sound_fields_when_another_is_of_the_wrong_type) {
  house_ads ads;
  ads.maker.creative["sku"] = 7;
  ASSERT_EQ(ads.show(json::parse(R"({"items": {"poster": {"asset": "poster", "w": " 200",
      "h": [], "z": "top", "color": "red", "touch_id": "action"}}})")),
            displayed);
  // Text with a leading space still reads as 200, while the height, given as an array, falls back
  // to its default.
  EXPECT_NEAR(ads.game.find(poster).box.width(), 200, 0.01);
  EXPECT_NEAR(ads.game.find(poster).box.height(), 320, 0.01);
  ads.game.press(poster);
  ads.game.settle();
  EXPECT_EQ(ads.game.events("open_url").at(0)["url"], "https://store.invalid/other");
  EXPECT_EQ(ads.reports.back().status, house_ad_status::closed);
}

TEST(house_ad_view, can_be_left_on_a_device_without_a_back_key_whatever_the_template) {
  house_ads ads({"--store", "itunes"});
  const json usual = ads.maker.layout;
  // Works on a copy of `usual`, so no case inherits the change of another. `update` replaces whole
  // members of the cross.
  const auto with_cross = [&](const json& change, const json& more_items = json::object()) {
    json layout = usual;
    layout["items"]["cross"].update(change);
    layout["items"].update(more_items);
    return layout;
  };
  // `reachable` tells whether the template's own cross can be pressed. The lid has the same x as
  // the cross, is larger and lies at z 3 above its z 2, so it swallows the touch although the
  // cross exists.
  const struct {
    const char* name;
    json layout;
    bool reachable;
  } cases[]{
      {"a close item in sight", usual, true},
      {"no close item", json::object(), false},
      {"off the screen", with_cross({{"x", 2000}}), false},
      {"hidden", with_cross({{"custom_params", {{"visible", false}}}}), false},
      {"at alpha 0", with_cross({{"custom_params", {{"alpha", 0}}}}), false},
      {"under a blocking item",
       with_cross(json::object(), {{"lid",
                                    {{"type", "rect"},
                                     {"w", 60},
                                     {"h", 60},
                                     {"x", 200},
                                     {"z", 3},
                                     {"touch_id", "block"}}}}),
       false},
  };
  for (const auto& [name, layout, reachable] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(ads.show(layout), displayed);
    // The built-in button appears exactly when the template offers no usable way out, so there is
    // one way to close in each case and not two.
    EXPECT_EQ(ads.game.shows("close_button.png"), !reachable);
    ads.game.press(reachable ? cross : "close_button.png");
    EXPECT_EQ(ads.reports.back().status, closed);
  }
}

}  // namespace
}  // namespace zumbelo
