/*
 * Runs the game against a local server and checks the promotion button, the screen of promoted
 * games, and the list and icons behind them. promoted() makes one entry and serves its icons, and
 * serve_games() publishes a whole list. maker.start() then launches a game, let_button_pop_in()
 * waits for the button and open_screen() brings up the grid. Server and installation belong to the
 * fixture, so the request log and the stored files carry over from one launch to the next within a
 * test. A reply has to be in place before the game asks for it.
 */
#include <gmock/gmock.h>

#include "platform/render/picture_file.hpp"
#include "platform/time/event_bus.hpp"
#include "platform/time/wall_clock.hpp"
#include "services/crosspromo/lib_crosspromo_v3.hpp"
#include "services/crosspromo/promo_cache.hpp"
#include "services/crosspromo/promo_grid.hpp"
#include "services/modal_overlay.hpp"
#include "support/hostile_pictures.hpp"
#include "support/online_game.hpp"
#include "support/process_memory.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr const char* list_path = "/velmora_games/list.php";
constexpr const char* button = "more_tarvik_games.png";
constexpr const char* heading = "More Tarvik games!";
constexpr const char* spinner = "cross_v3/loading.png";
constexpr const char* shipped_icon = "cross_v3/blubbeli.png";
// Stops short of the version, which the tests append: 0 while no list is stored, otherwise that of
// the stored one.
const std::string list_request = "/velmora_games/list.php?store=play&app=mirtovan&version=";

void expect_near(point shown, point expected) {
  EXPECT_NEAR(shown.x, expected.x, 0.01);
  EXPECT_NEAR(shown.y, expected.y, 0.01);
}

loopback_server::reply jpeg_reply() {
  loopback_server::reply reply = png_reply();
  reply.body = encode_picture(decode_picture(reply.body), picture_format::jpeg).value();
  // The type has to change with the body, or the reply would contradict itself.
  reply.content_type = "image/jpeg";
  return reply;
}

struct crosspromo : testing::Test {
  crosspromo() { maker.serve_json("/c/tarvik_rc.php", {{"success", true}, {"mg", 1}}); }

  json promoted(const std::string& name, const std::string& ending = ".png",
                const loopback_server::reply& picture = png_reply()) {
    for (const std::string& variant : {ending, "-hd" + ending}) {
      maker.serve(std::string("/new_icons/").append(name).append(variant), picture);
    }
    const std::string icon = maker.host() + "/icons/" + name;
    return {{"app_id", name},
            {"app_name", "Game " + name},
            {"url_icon", icon + ending},
            {"url_icon_hd", icon + "-hd" + ending},
            {"url_store", "store.invalid/" + name}};
  }

  // Also serves a good icon for each name, so a test that wants a bad one must replace it
  // afterwards.
  void serve_games(int version, const std::vector<std::string>& names) {
    json games = json::array();
    for (const std::string& name : names) games.push_back(promoted(name));
    maker.serve_json(list_path, {{"version", version}, {"games", games}});
  }

  static void let_button_pop_in(test_game& game) {
    game.settle();
    game.wait(400ms);
  }

  static void open_screen(test_game& game) {
    game.press(button, 500ms);
    game.settle();
    game.wait(600ms);
  }

  maker_servers maker;
};

TEST(promo_grid, has_six_columns_across_and_four_upright) {
  const promo_grid wide({568, 320}, 568);
  // The numbers fit a margin of 10 on either side: six columns of (568 - 20) / 6 = 91.333, the
  // first centred at 10 + 45.667 = 55.667. Cell 7 is the second in the second row, one step
  // further both across and down.
  EXPECT_NEAR(wide.icon_scale, 0.7951, 1e-4);
  EXPECT_NEAR(wide.cell(7).x, 55.667 + 91.333, 1e-3);
  EXPECT_NEAR(wide.cell(7).y, 116.684 + 113.368, 1e-3);
  EXPECT_EQ(promo_grid({320, 568}, 320).columns, 4);
}

TEST_F(crosspromo, the_list_comes_with_the_button_the_icons_with_the_screen_and_news_with_a_badge) {
  serve_games(3, {"a", "b"});
  {
    // The block ends this launch before the next one uses the same installation.
    auto game = maker.start();
    let_button_pop_in(game);
    EXPECT_THAT(maker.asked(list_path), ElementsAre(list_request + "0"));
    EXPECT_TRUE(maker.asked("/new_icons").empty());
    EXPECT_FALSE(game.shows("new_mini.png"));
    open_screen(game);
    EXPECT_THAT(maker.asked("/new_icons"),
                ElementsAre("/new_icons/a-hd.png", "/new_icons/b-hd.png"));
    EXPECT_FALSE(game.shows(spinner));
    game.press("b.png");
    EXPECT_EQ(game.events("open_url").at(0)["url"], "https://store.invalid/b");
    EXPECT_EQ(game.events("analytics").back()["params"], (json{{"app_name", "Game b"}}));
  }
  serve_games(4, {"a", "b", "c"});
  // This clock and the next are 100 seconds apart, and the stored list becomes a day old between
  // them. So this launch must not ask, and the next one asks with the stored version 3.
  maker.start({"--clock", "1800086300"}).settle();
  EXPECT_EQ(maker.asked(list_path).size(), 1U) << "the list is less than a day old";

  auto game = maker.start({"--clock", "1800086400"});
  let_button_pop_in(game);
  EXPECT_EQ(maker.asked(list_path).back(), list_request + "3");
  EXPECT_TRUE(game.shows("new_mini.png"));
  open_screen(game);
  EXPECT_FALSE(game.shows("new_mini.png"));
  // Only c is missing from version 3, so there is one badge. Opening the screen once uses it up,
  // as the second opening shows.
  ASSERT_EQ(game.find_all("new_big.png").size(), 1U);
  EXPECT_GT(game.find("new_big.png").centre().x, game.find("c.png").centre().x);
  game.press("close_button.png");
  open_screen(game);
  EXPECT_TRUE(game.shows("c.png"));
  EXPECT_FALSE(game.shows("new_big.png"));
}

TEST_F(crosspromo, icons_may_be_jpeg_pictures_in_either_art_variant) {
  const loopback_server::reply jpeg = jpeg_reply();
  maker.serve_json(
      list_path, {{"version", 1},
                  {"games", {promoted("otter", ".jpg", jpeg), promoted("panda", ".jpeg", jpeg)}}});
  // The larger size fetches the -hd files and the smaller one the plain files, yet both appear
  // under the plain name. The log checked at the end covers both launches in order.
  for (const char* size : {"1136x640", "480x320"}) {
    SCOPED_TRACE(size);
    auto game = maker.start({"--size", size});
    let_button_pop_in(game);
    open_screen(game);
    EXPECT_TRUE(game.shows("otter.jpg"));
    EXPECT_TRUE(game.shows("panda.jpeg"));
  }
  EXPECT_THAT(maker.asked("/new_icons"),
              ElementsAre("/new_icons/otter-hd.jpg", "/new_icons/panda-hd.jpeg",
                          "/new_icons/otter.jpg", "/new_icons/panda.jpeg"));
}

TEST_F(crosspromo, the_small_button_sits_in_the_corner_wears_its_own_badge_and_opens_the_screen) {
  auto game = maker.start();
  let_button_pop_in(game);
  // Placed on the stage and not in a scene, so it is still there after the change to the map
  // below.
  game.game().lib_crosspromo_v3.new_crosspromo_button(game.platform().stage(), {.mini = true});
  game.platform().events().dispatch(new_crosspromo_apps{true});
  game.wait(100ms);

  const struct {
    const char* picture;
    extent size;
    double badge_width;
    point badge_offset;
  } forms[]{{button, {88, 83}, 25, {35, -12}}, {"more_tarvik_mini.png", {55, 33}, 15, {21, -13}}};
  const bounds& edges = game.game().edges();
  for (const auto& form : forms) {
    SCOPED_TRACE(form.picture);
    const screen_node shown = game.find(form.picture);
    EXPECT_EQ(shown.box.size(), form.size);
    // For the small form the centre lies 55 / 2 + 10 = 37.5 from the right edge and 33 / 2 - 12 =
    // 4.5 above the bottom, so its lower 12 units hang off the screen.
    expect_near(shown.centre(),
                {edges.right - form.size.width / 2 - 10, edges.bottom - form.size.height / 2 + 12});
    const auto badges = game.find_all("new_mini.png");
    // Both badges use the same picture, so the width tells which button one belongs to.
    const auto badge = std::ranges::find(badges, form.badge_width,
                                         [](const screen_node& node) { return node.box.width(); });
    ASSERT_NE(badge, badges.end());
    expect_near(badge->centre(), shown.centre() + form.badge_offset);
  }
  // Away from the menu's own button, which lies beneath.
  game.enter("game_map");
  game.press("more_tarvik_mini.png", 500ms);
  game.settle();
  EXPECT_TRUE(game.shows(heading));
}

TEST_F(crosspromo, a_bad_icon_is_asked_for_once_never_stored_and_ends_in_the_shipped_list) {
  loopback_server::reply cut = png_reply();
  cut.body.resize(cut.body.size() / 2);
  std::size_t attempts = 0;
  for (const auto& bad : {loopback_server::reply{.status = 404},
                          {.body = "<html>"},
                          cut,
                          {.body = jpeg_behind_fill_byte(65500, 65500)},
                          {.body = svg_behind_jpeg_signature()}}) {
    serve_games(1, {"a", "b"});
    // This has to follow serve_games(), which puts the good icon back in each round.
    maker.serve("/new_icons/a-hd.png", bad);
    auto game = maker.start();
    let_button_pop_in(game);
    open_screen(game);
    // The spinner must last through these nine seconds and give way to the shipped list within the
    // next half.
    game.wait(9s);
    EXPECT_TRUE(game.shows(spinner));
    game.wait(500ms);
    EXPECT_TRUE(game.shows(shipped_icon));
    EXPECT_FALSE(game.shows(spinner));
    EXPECT_FALSE(maker.has_document("a-hd.png"));
    // The log grows by one per launch: the bad icon is not asked for again, and once it has
    // failed, b is not requested at all.
    EXPECT_EQ(maker.asked("/new_icons").size(), ++attempts);
  }
}

TEST_F(crosspromo, without_a_list_the_shipped_one_shows_and_a_later_list_still_gets_its_icons) {
  auto game = maker.start();
  let_button_pop_in(game);
  open_screen(game);
  game.wait(10s);
  EXPECT_TRUE(game.shows(shipped_icon));
  // Two requests in all, although the screen has been open for more than ten seconds.
  EXPECT_EQ(maker.asked(list_path).size(), 2U);

  game.press("close_button.png");
  // The shipped list must not stick: with a list on the server, opening the screen again has to
  // fetch it and its icons.
  serve_games(1, {"late"});
  open_screen(game);
  EXPECT_TRUE(game.shows("late.png"));
}

TEST_F(crosspromo, icons_of_any_size_keep_the_game_within_its_memory) {
  const std::string largest =
      encode_picture(pixel_buffer({largest_picture_px, largest_picture_px}), picture_format::png)
          .value();
  const std::string small = encode_picture(pixel_buffer({192, 260}), picture_format::png).value();
  // The small icon leads the list, so it is stored before a large one fails and the shipped list
  // takes over.
  json games{promoted("fits", ".png", {.body = small, .content_type = "image/png"})};
  for (const char* name : {"x", "y", "z"}) {
    games.push_back(promoted(name, ".png", {.body = largest, .content_type = "image/png"}));
  }
  maker.serve_json(list_path, {{"version", 1}, {"games", games}});
  auto game = maker.start();
  let_button_pop_in(game);
  // Drawing the first time starts OpenGL, which takes memory of its own.
  ASSERT_TRUE(game.shot(maker.home.documents.path() + "/menu.png"));
  peak_megabytes();
  const double before = resident_megabytes();
  open_screen(game);
  game.wait(10s);
  ASSERT_TRUE(game.shot(maker.home.documents.path() + "/shot.png"));
  // Each icon of the largest size would take 135 MB.
  EXPECT_LT(peak_megabytes() - before, 64);
  EXPECT_TRUE(maker.has_document("fits-hd.png"));
  EXPECT_FALSE(maker.has_document("x-hd.png"));
  EXPECT_TRUE(game.shows(shipped_icon));
}

TEST_F(crosspromo, a_game_whose_icon_could_replace_a_file_of_the_player_is_skipped) {
  json games{promoted("good")};
  // Some look like the player's own files, in either letter case, and some point to a parent
  // directory.
  for (const std::string name : {"car_snapshot_4_1.png", "CAR_SNAPSHOT_1_1.PNG", "car_stats.db",
                                 "gdpr_notice.json", "..", "..\\up.png", ""}) {
    // The names are really served, so a game absent from the grid was skipped and did not merely
    // fail to download.
    maker.serve("/new_icons/" + name, png_reply());
    games.push_back(promoted("other"));
    games.back()["url_icon_hd"] = maker.host() + "/icons/" + name;
  }
  maker.serve_json(list_path, {{"version", 1}, {"games", games}});
  auto game = maker.start();
  let_button_pop_in(game);
  open_screen(game);
  // Unlike a bad icon, which costs the whole list, such a name costs only its own game.
  EXPECT_EQ(game.find_all("download_button.png").size(), 1U);
  EXPECT_THAT(maker.asked("/new_icons"), ElementsAre("/new_icons/good-hd.png"));
}

TEST_F(crosspromo,
       a_reply_of_the_wrong_shape_keeps_the_stored_list_which_shows_after_twenty_tries) {
  serve_games(3, {"kept"});
  auto game = maker.start();
  let_button_pop_in(game);
  open_screen(game);
  game.press("close_button.png");

  // Beyond the day for which a stored list is used without asking, so the screen wants a new one.
  game.platform().clock().set(1'800'100'000);
  const std::array bodies{"[]", R"({"version":4,"games":7})", R"({"version":4,"games":[1]})",
                          R"({"version":4,"games":[{"url_icon":7}]})", R"({"version":"4&x=y"})"};
  // Without a wait here, the loop can put the first bad body in place before time moves on.
  game.press(button, 0ms);
  // 24 rounds leave room for more than twenty tries, so the count at the end shows that the game
  // itself stops asking.
  for (std::size_t i = 0; i < 24; ++i) {
    maker.serve(list_path, {.body = bodies.at(i % bodies.size())});
    game.wait(500ms);
    game.settle();
  }
  EXPECT_TRUE(game.shows("kept.png"));
  // These requests still carry version 3: no bad reply has replaced it, not even the one whose
  // version is text with an extra parameter in it.
  EXPECT_EQ(maker.asked(list_request + "3").size(), 20U);
}

TEST_F(crosspromo, a_failed_reply_is_not_kept_and_a_broken_game_or_version_costs_only_itself) {
  const json lost{{"version", 1}, {"games", {promoted("lost")}}};
  // The body is a valid list, so the status alone must keep it from being stored.
  maker.serve(list_path, {.status = 500, .body = lost.dump()});
  maker.start().settle();
  EXPECT_FALSE(maker.has_document("crosspromo_v3.json"));

  json games{promoted("good"), 7, promoted("also")};
  // This is the entry "also". Its name is now a number but its icon is good, so it still shows,
  // while the bare 7 drops out.
  games[2]["app_name"] = 5;
  maker.serve_json(list_path, {{"version", "1 2"}, {"games", games}});
  auto game = maker.start();
  let_button_pop_in(game);
  open_screen(game);
  EXPECT_TRUE(game.shows("good.png"));
  EXPECT_TRUE(game.shows("also.png"));
  // A version that is no number ends up as 0, the value also sent when no list is stored.
  EXPECT_EQ(game.game().utils.loadTable("crosspromo_v3_version_local.json")["version"], 0);
}

TEST_F(crosspromo,
       a_drag_scrolls_a_tap_opens_the_gate_and_the_back_key_closes_one_screen_at_a_time) {
  std::vector<std::string> names;
  for (int i = 10; i < 22; ++i) names.push_back(fmt::format("game{}", i));
  serve_games(1, names);
  auto game = maker.start({"--set", "parental_gate=true"});
  let_button_pop_in(game);
  game.press(button, 500ms);
  ASSERT_TRUE(game.shows(heading));
  game.press_back();
  game.wait(400ms);
  EXPECT_FALSE(game.shows(heading)) << "the back key works while the screen fades in";
  open_screen(game);

  // game17 is the eighth of the twelve and sits in the second row.
  const point start = game.find("game17.png").centre();
  game.drag(start, start - point{0, 60});
  // The scrolling has to come to rest, because the position read next is where the second drag
  // begins.
  game.wait(2s);
  const point scrolled = game.find("game17.png").centre();
  EXPECT_LT(scrolled.y, start.y - 40) << "the second row is cut off until it is scrolled up";
  EXPECT_FALSE(game.game().parental_gate.is_open());
  // A move of 9.9 still counts as a tap on the icon, whereas the 60 above only scrolled and left
  // the gate shut.
  game.drag(scrolled, scrolled - point{0, 9.9});
  game.wait(400ms);
  ASSERT_TRUE(game.game().parental_gate.is_open());

  game.press_back();
  game.wait(400ms);
  EXPECT_TRUE(game.shows(heading));
  // Closing the gate must not release the key events early, as the screen beneath it still needs
  // them blocked.
  EXPECT_TRUE(KEY_EVENT_BLOCKED(game.game().platform));
  game.press_back();
  game.wait(400ms);
  EXPECT_FALSE(game.shows(heading));
  EXPECT_FALSE(KEY_EVENT_BLOCKED(game.game().platform));
  // Neither press of the back key raised an alert, and a gate closed without an answer opens no
  // store page.
  EXPECT_TRUE(game.events("alert").empty());
  EXPECT_TRUE(game.events("open_url").empty());
}

}  // namespace
}  // namespace zumbelo
