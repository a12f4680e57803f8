/*
 * Lets a started game ask the maker's server for a privacy notice and checks when the notice
 * shows, what a tap on it does, how it is layered with other screens and when it counts as seen.
 * The reply is set before the game starts, because the question goes out during start-up. Two
 * records outlive a game and carry much of the proof: the requests that the server has heard, and
 * the document gdpr_notice.json in the installation.
 */
#include <gmock/gmock.h>

#include "platform/device/alerts.hpp"
#include "support/online_game.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;

constexpr const char* path = "/get_gdpr_config.php";
constexpr const char* close_button = "gdpr_notice/cancel.png";
// Tests compare whole request targets with this, so the order of the parameters matters as well as
// their values.
const std::string question =
    "/get_gdpr_config.php?store=play&app=mirtovan&bid=com.tarvik.mirtovan&fv=0";

// The first settle brings in the replies to what was asked by the time of the menu, the wait lets
// the game run on, and the second settle covers what it has asked for since.
void let_notice_appear(test_game& game) {
  game.settle();
  game.wait(100ms);
  game.settle();
}

TEST(privacy_notice, shows_once_per_installation_and_tells_the_service_when_asked_to) {
  maker_servers maker;
  // The text carries a backslash and an n rather than a line break, and the game itself makes two
  // lines of it, 13 units apart.
  maker.serve_json(path,
                   {{"t", "One\\nTwo"}, {"n", 1}, {"y", 4}, {"pp", "https://example.invalid/pp"}});
  {
    auto game = maker.start();
    let_notice_appear(game);
    EXPECT_NEAR(game.find("One").centre().y, 14, 0.01);
    EXPECT_NEAR(game.find("Two").centre().y, 27, 0.01);
    game.press("One");
    ASSERT_TRUE(game.platform().alerts().answer(2));
    EXPECT_EQ(game.events("open_url").at(0)["url"], "https://example.invalid/pp");

    game.enter("game_map");
    game.settle();
    EXPECT_FALSE(game.shows("One"));
    game.enter("menu");
    game.settle();
  }
  auto game = maker.start();
  let_notice_appear(game);
  // The second start adds no request to the list: all three come from the first run.
  EXPECT_THAT(maker.asked(path),
              ElementsAre(question, question + "&action=open", question + "&action=close"));
}

TEST(privacy_notice, closes_by_its_time_or_its_button_and_fits_the_screen) {
  for (const int ttc : {0, 2000}) {
    maker_servers maker;
    const std::string long_line(300, 'w');
    maker.serve_json(path, {{"t", long_line}, {"ttc", ttc}});
    auto game = maker.start();
    let_notice_appear(game);
    EXPECT_NEAR(game.find(long_line).box.width(), 568 - 30, 0.01);
    game.wait(2200ms);
    // After 2200 ms a `ttc` of 2000 has closed the notice, while 0 means that it stays until the
    // button is pressed.
    ASSERT_EQ(game.shows(close_button), ttc == 0);
    if (ttc == 0) {
      // The finger that closes it slides onto the text while it fades, and opens nothing there.
      game.touch(touch_phase::began, game.find(close_button).centre());
      ASSERT_TRUE(game.shows(long_line));
      game.touch(touch_phase::ended, game.find(long_line).centre());
      game.wait(100ms);
    }
    EXPECT_FALSE(game.shows(close_button));
    EXPECT_TRUE(game.events("alert").empty());
    EXPECT_TRUE(maker.has_document("gdpr_notice.json"));
    // Without `n` in the reply the service hears of no action, yet closing the notice still leaves
    // the document.
    EXPECT_THAT(maker.asked(path), ElementsAre(question));
  }
}

TEST(privacy_notice, a_reply_without_a_notice_shows_nothing_and_only_e_counts_as_seen) {
  for (const std::string body : {R"({"t":"e"})", R"({"n":1})", R"({"t":["x"]})", "[1]", "<html>"}) {
    maker_servers maker;
    maker.serve(path, {.body = body});
    auto game = maker.start();
    let_notice_appear(game);
    EXPECT_FALSE(game.shows(close_button)) << body;
    // A text of "e" leaves the document without showing anything. The other bodies lack a usable
    // text, so they must leave no trace.
    EXPECT_EQ(maker.has_document("gdpr_notice.json"), body == R"({"t":"e"})") << body;
  }
}

TEST(privacy_notice, reads_numbers_written_as_text_and_gives_a_bad_field_its_default) {
  maker_servers maker;
  // `n` and `ttc` are numbers in quotes, one with a leading blank, and both take effect. `y` and
  // `pp` have the wrong type, so the text sits at 11.5 and the link leads to the policy page of
  // the server's own host.
  maker.serve(path, {.body = R"({"t":"Hello","n":"1","ttc":" 2000","y":{},"pp":5})"});
  auto game = maker.start();
  let_notice_appear(game);
  EXPECT_NEAR(game.find("Hello").centre().y, 11.5, 0.01);
  game.press("Hello");
  ASSERT_TRUE(game.platform().alerts().answer(2));
  EXPECT_EQ(game.events("open_url").at(0)["url"],
            "https://" + maker.host() + "/privacy-policy.shtml");
  game.wait(2s);
  game.settle();
  EXPECT_FALSE(game.shows(close_button));
  EXPECT_THAT(maker.asked(path),
              ElementsAre(question, question + "&action=open", question + "&action=close"));
  EXPECT_TRUE(maker.has_document("gdpr_notice.json"));
}

TEST(privacy_notice, only_a_successful_reply_counts) {
  maker_servers maker;
  // With status 200 this body would leave the document, so the status alone makes the difference.
  maker.serve(path, {.status = 500, .body = R"({"t":"e"})"});
  auto game = maker.start();
  let_notice_appear(game);
  EXPECT_FALSE(maker.has_document("gdpr_notice.json"));
}

TEST(privacy_notice, the_gate_that_it_opens_lies_wholly_over_it_until_the_gate_closes) {
  maker_servers maker;
  maker.serve_json(path, {{"t", "One\\nTwo\\nThree"}});
  auto game = maker.start({"--set", "parental_gate=true"});
  let_notice_appear(game);
  game.press("Two");
  // The tree runs from back to front, so a greater index lies nearer the viewer. "Three" is the
  // notice's topmost node; if it lies behind the gate's panel, so does the rest of the notice.
  const auto drawn = game.tree();
  const auto depth = [&](std::string_view name) {
    const auto named = [&](const screen_node& node) {
      return node.text == name || node.image.ends_with(name);
    };
    return std::ranges::find_if(drawn, named) - drawn.begin();
  };
  EXPECT_LT(depth("Three"), depth("parental_gate/bg.png"));

  // Its close button lies where the banner's third line does.
  game.press("parental_gate/cancel_big.png");
  EXPECT_FALSE(game.shows("parental_gate/bg.png"));
  EXPECT_EQ(game.tree().back().text, "Three");
}

TEST(privacy_notice, steps_back_for_the_more_games_screen_whose_close_button_then_works) {
  constexpr const char* screen_close = "cross_v3/close_button.png";
  for (const char* size : {"1136x640", "1024x768"}) {
    for (const char* text : {"One", "One\\nTwo", "One\\nTwo\\nThree"}) {
      SCOPED_TRACE(fmt::format("{} with {}", size, text));
      maker_servers maker;
      maker.serve_json("/c/tarvik_rc.php", {{"success", true}, {"mg", 1}});
      maker.serve_json(path, {{"t", text}});
      auto game = maker.start({"--size", size});
      let_notice_appear(game);
      game.wait(400ms);
      game.press("more_tarvik_games.png", 500ms);
      game.settle();
      game.wait(600ms);
      const auto drawn = game.tree();
      const auto depth = [&](std::string_view name) {
        return std::ranges::find_if(drawn,
                                    [&](const screen_node& node) {
                                      return node.text == name || node.image.ends_with(name);
                                    }) -
               drawn.begin();
      };
      EXPECT_LT(depth("One"), depth(screen_close));

      // The tap goes to a point on the screen, where a notice in front would catch it and raise
      // its alert. That is why the lack of an alert is checked below.
      game.tap(game.find(screen_close).centre());
      game.wait(1s);
      EXPECT_FALSE(game.shows(screen_close));
      EXPECT_TRUE(game.events("alert").empty());
      EXPECT_TRUE(game.shows("One"));
    }
  }
}

TEST(privacy_notice, opens_no_local_address_and_is_not_seen_until_the_service_has_heard_so) {
  maker_servers maker;
  maker.serve_with(path, [](const loopback_server::request& asked) {
    // The question gets its whole reply, but each report of an action breaks off halfway. The game
    // therefore has no confirmation from the service and must not store the notice as seen.
    return loopback_server::reply{.body = R"({"t":"Text","n":1,"pp":"file:///etc/passwd"})",
                                  .cut_short = asked.query.contains("action")};
  });
  auto game = maker.start();
  let_notice_appear(game);
  game.press("Text");
  ASSERT_TRUE(game.platform().alerts().answer(2));
  EXPECT_TRUE(game.events("open_url").empty());
  EXPECT_FALSE(maker.has_document("gdpr_notice.json"));
}

}  // namespace
}  // namespace zumbelo
