/*
 * Checks the sums that the gate draws, then opens the gate in a running game and tests its keypad,
 * the ways to close it and which callback runs. The fixture opens a dialog before each of its
 * tests and counts the outcomes in two integers. The other game tests start their own games, as
 * they need other options or come in through the menu.
 */
#include <set>

#include "platform/device/alerts.hpp"
#include "services/gate/gate_challenge.hpp"
#include "services/modal_overlay.hpp"
#include "support/online_game.hpp"

namespace zumbelo {
namespace {

constexpr const char* panel = "parental_gate/bg.png";

struct open_gate : testing::Test {
  open_gate() { show(); }

  void show() {
    game.game().parental_gate.show_dialog({[this] { ++passed; }, [this] { ++failed; }});
  }

  test_game game{{"--set", "parental_gate=true"}};
  int passed = 0;
  int failed = 0;
};

TEST(gate_challenge, covers_every_sum_and_never_needs_a_carry) {
  random_source random(1);
  std::set<int> sums;
  for (int i = 0; i < 5000; ++i) {
    const auto [first, second] = gate_challenge::draw(random);
    ASSERT_TRUE(first > 10 && first % 10 > 0 && second % 10 > 0 && first % 10 + second % 10 < 10);
    sums.insert(first + second);
  }
  // Both unit digits are at least 1 and add up to at most 9, so no sum ends in 0 or 1. Of the 85
  // numbers from 15 to 99 that rules out 16, which leaves 69.
  EXPECT_EQ(sums.size(), 69U);
  EXPECT_EQ(*sums.begin(), 15);
  EXPECT_EQ(*sums.rbegin(), 99);
}

TEST(parental_gate, in_the_ad_free_ios_build_only_the_right_answer_leads_outside) {
  test_game game({"--store", "itunes", "--set", "showAds=false"});
  game.press("button_policy.png");
  const int sum = gate_sum(game);
  answer_gate(game, sum - 1, 2s);
  game.press("parental_gate/continue.png", 2s);
  EXPECT_TRUE(game.events("alert").empty());
  // `gate_sum` throws when no sum is on the screen, so this also shows that the gate stayed open.
  EXPECT_EQ(gate_sum(game), sum);

  answer_gate(game, sum);
  EXPECT_FALSE(game.shows(panel));
  EXPECT_TRUE(game.events("open_url").empty());
  ASSERT_TRUE(game.platform().alerts().answer(2));
  EXPECT_EQ(game.events("open_url").at(0)["url"],
            "https://www.tarvik.invalid/privacy-policy.shtml");
}

TEST(parental_gate, closes_on_esc_and_on_q_on_the_simulator_and_the_menu_hears_neither) {
  for (const char* key : {"back", "q"}) {
    SCOPED_TRACE(key);
    test_game game({"--simulator", "--set", "parental_gate=true"});
    game.game().parental_gate.show_dialog();
    game.wait(500ms);
    game.key(key, key_phase::down);
    game.key(key, key_phase::up);
    game.wait(500ms);
    EXPECT_FALSE(game.shows(panel));
    EXPECT_FALSE(KEY_EVENT_BLOCKED(game.game().platform));
    EXPECT_TRUE(game.events("alert").empty());
  }
}

TEST_F(open_gate, the_keypad_keeps_two_digits_erases_and_ignores_a_finger_that_slides_off) {
  // Back on an empty field does nothing, 1 and 2 fill it, 3 is dropped, back removes the 2, and 7
  // makes 17.
  for (const char* key : {"back", "1", "2", "3", "back", "7"}) {
    game.press(fmt::format("parental_gate/{}.png", key), 0ms);
  }
  EXPECT_TRUE(game.shows("17"));
  game.drag(game.find("parental_gate/back.png").centre(),
            game.find("parental_gate/5.png").centre());
  EXPECT_TRUE(game.shows("17"));
  EXPECT_FALSE(game.shows("button_active.png"));
}

TEST_F(open_gate, cancel_and_close_fail_once_and_a_second_dialog_never_opens) {
  show();
  EXPECT_EQ(game.find_all(panel).size(), 1U);
  game.press("parental_gate/cancel.png");
  show();
  game.press("parental_gate/cancel_big.png");
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(passed, 0);
  EXPECT_FALSE(KEY_EVENT_BLOCKED(game.game().platform));
}

TEST_F(open_gate, during_the_green_second_only_the_back_key_acts_and_it_calls_nobody) {
  // The short wait of 300 ms leaves the test inside the green second, before the callback for a
  // right answer has run.
  answer_gate(game, gate_sum(game), 300ms);
  game.press("parental_gate/cancel.png", 0ms);
  EXPECT_TRUE(game.shows(panel));
  game.press_back();
  game.wait(2s);
  EXPECT_FALSE(game.shows(panel));
  EXPECT_EQ(passed + failed, 0);
  EXPECT_TRUE(game.events("alert").empty()) << "the menu heard the key too";
}

TEST_F(open_gate, callbacks_end_with_their_owner) {
  // The fixture's dialog has to go first, since a second one does not open over it.
  game.press_back();
  {
    scope owner(game.platform());
    game.game().parental_gate.show_dialog(owner, {[this] { ++passed; }});
  }
  answer_gate(game, gate_sum(game));
  EXPECT_FALSE(game.shows(panel));
  EXPECT_EQ(passed, 0);
}

}  // namespace
}  // namespace zumbelo
