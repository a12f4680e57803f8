/*
 * Follows the coins through the counter, the unlock popup, the shop and the video offers,
 * comparing balances on screen, in memory and in the saved statistics. Most tests report a
 * finished video by an event and so need no ads; the last one loads and plays them. A new game
 * starts with 20 coins, on which several of the sums rest.
 */
#include <fstream>

#include "interface/interface_game.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

/// The map, with the unlock popup of a wheel for 75 coins open.
struct wheel_offer : interface_game {
  // The coins are set before the map is entered, and the wheel gets its lock group before the
  // popup opens, because a sale hides that group.
  explicit wheel_offer(int coins) {
    stats().coins = coins;
    enter_map();
    wheel->lock = ui().add_group();
    ui().new_unlock_popup(
        {.name = item_kind::wheel, .id = 4, .obj = wheel, .callback = [this] { ++unlocks; }});
    wait(1s);
  }

  // Members with initializers are ready before the constructor's body runs, which already uses the
  // wheel.
  std::shared_ptr<locked_item> wheel = std::make_shared<locked_item>(75);
  int unlocks = 0;
};

/// SQLite counts the transactions that changed a file in bytes 24 to 27 of its header.
int count_writes(test_game& test) {
  std::ifstream file(test.platform().options().documents_directory + "/car_stats.db");
  return file.seekg(27).get();
}

TEST(coin_counter, keeps_the_coins_within_their_limits) {
  interface_game test;
  test.enter_map();
  // Taking 25 from 20 stops at 0, and 999,990 + 20 stops at 999,999, the widest number that has to
  // fit within the counter's frame.
  test.ui().coin_counter().take_coins(25);
  EXPECT_TRUE(test.shows("0"));
  test.stats().coins = 999'990;
  test.ui().coin_counter().add_coins(20);
  EXPECT_EQ(test.saved_stats().coins, 999'999);
  EXPECT_LT(test.find("999999").box.right, test.find("coin_counter_end3.png").box.right);
}

TEST(unlock_popup, sells_once_and_stores_the_payment_and_the_item_in_one_save) {
  wheel_offer test(75);
  // Writes out what is pending, so that the difference below counts the sale alone.
  test.game().stats.save();
  const int writes_before = count_writes(test);
  // Four presses 100 ms apart, of which only the first may sell.
  for (int i = 0; i < 4; ++i) test.press("button_tick.png", 100ms);
  test.wait(1s);

  EXPECT_EQ(count_writes(test) - writes_before, 1);
  EXPECT_EQ(test.saved_stats().coins, 0);
  EXPECT_EQ(test.saved_stats().prices.wheels[4], 0);
  EXPECT_FALSE(test.wheel->is_locked() || test.wheel->lock->visible);
  EXPECT_EQ(test.unlocks, 1);
  EXPECT_THAT(test.analytics(), testing::Contains("shopping unlock wheel4").Times(1));
  EXPECT_TRUE(test.ui().is_idle());
}

TEST(unlock_popup, with_too_few_coins_sells_nothing_and_both_popups_close_together) {
  wheel_offer test(74);
  test.press("button_tick.png");
  ASSERT_TRUE(test.shows("OUT OF COINS"));
  // The shop closes without having brought a coin, so both popups stay; the one press below then
  // has to close the two together.
  test.platform().events().dispatch(shop_close{});
  test.wait(1s);
  EXPECT_EQ(test.popup_count(), 2);

  test.press("button_close.png");
  EXPECT_TRUE(test.ui().is_idle());
  EXPECT_EQ(test.stats().coins, 74);
  EXPECT_EQ(test.stats().prices.wheels[4], 75);
}

TEST(unlock_popup, comes_back_when_the_shop_has_made_up_the_price) {
  wheel_offer test(74);
  test.press("button_tick.png");
  test.ui().new_shop();
  test.wait(1s);
  // The first video of the day pays 10, which makes 84; the wheel takes 75 and leaves 9.
  test.end_video();
  test.press("button_close.png");
  test.press("button_tick.png");
  EXPECT_EQ(test.stats().coins, 9);
  EXPECT_EQ(test.unlocks, 1);
}

TEST(unlock_popup, draws_each_kind_of_item_at_half_its_size_or_less_beside_the_price) {
  const struct {
    item_kind kind;
    int id;
  } items[] = {{item_kind::spray, 2},      {item_kind::wheel, 3},  {item_kind::sticker, 5},
               {item_kind::decoration, 7}, {item_kind::engine, 2}, {item_kind::tank, 3},
               {item_kind::car, 2}};
  interface_game test;
  test.enter_track();
  for (const auto& item : items) {
    SCOPED_TRACE(to_string(item.kind));
    const auto popup = test.ui().new_unlock_popup(
        {.name = item.kind, .id = item.id, .obj = std::make_shared<locked_item>(75)});
    test.wait(1s);
    // The track's own pictures are all the interface's; what else is seen is the item.
    std::optional<bounds> drawn;
    for (const screen_node& node : test.tree()) {
      if (node.image.empty() || node.image.starts_with("images/ui/")) continue;
      drawn = drawn ? drawn->joined(node.box) : node.box;
    }
    ASSERT_TRUE(drawn);
    // The margin of 0.01 allows for rounding in the scaled boxes.
    EXPECT_LE(drawn->width(), 80.01);
    EXPECT_LE(drawn->height(), 60.01);
    EXPECT_LT(drawn->right, test.find("75").box.left);
    if (item.kind == item_kind::wheel) {
      EXPECT_NEAR(drawn->width(), 50, 0.01);
    }
    // The popup has to go before the next item comes, or both pictures would be joined into one
    // box.
    popup->destroy();
    test.wait(100ms);
  }
}

TEST(shop, the_first_video_of_a_day_pays_ten_and_the_others_five) {
  // The steps add up. Measured from the last visit that paid ten, 86,000 s is short of a day's
  // 86,400 and pays five, and 400 s more completes the day. The clock then goes back by 86,000 s,
  // again too little, and by 500 s more, which is over a day: the distance counts in either
  // direction.
  const struct {
    int seconds_later;
    int first_video;
  } visits[] = {{0, 10}, {86'000, 5}, {400, 10}, {-86'000, 5}, {-500, 10}};

  interface_game test;
  test.enter_map();
  int closings = 0;
  test.ui().listen<shop_close>([&](const shop_close&) { ++closings; });
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.seconds_later);
    test.stats().coins = 0;
    test.platform().clock().set(test.platform().clock().now() + visit.seconds_later);
    test.press("button_shop.png");
    EXPECT_TRUE(test.shows(std::to_string(visit.first_video)));
    // The unrewarded video pays nothing, and the one reported after the shop has closed must not
    // pay either: a first visit brings 10 + 5.
    for (const bool rewarded : {true, false, true}) test.end_video(rewarded);
    test.press("button_close.png");
    test.end_video();
    EXPECT_EQ(test.saved_stats().coins, visit.first_video + 5);
  }
  EXPECT_EQ(closings, std::ssize(visits));
  // closings is destroyed before test, so the map, whose listener refers to it, is left while it
  // still exists.
  test.enter(scene_names::menu);
}

TEST(video_offers, appear_with_a_ready_video_and_pay_when_it_has_been_watched) {
  const struct {
    std::vector<std::string> options;
    bool offered;
  } builds[] = {{{"--ad-fill"}, true},
                {{}, false},
                {{"--ad-fill", "--set", "enable_rewarded_video=false"}, false}};
  for (const auto& [options, offered] : builds) {
    interface_game test(options);
    test.wait(2s);
    test.settle();
    test.wait(30s);

    test.enter_track();
    test.ui().new_level_completed_popup(7);
    test.wait(15s);
    ASSERT_EQ(test.shows("double the coins"), offered);
    if (offered) test.press("double the coins", 30s);
    EXPECT_FALSE(test.shows("double the coins"));

    test.enter_map();
    test.press("button_shop.png");
    test.tap({92, 160});
    test.wait(30s);
    // The 20 coins of a new game, 7 from the doubling and 10 from the day's first shop video.
    EXPECT_EQ(test.saved_stats().coins, offered ? 20 + 7 + 10 : 20);
  }
}

}  // namespace
}  // namespace zumbelo
