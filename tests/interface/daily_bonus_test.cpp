/*
 * Checks when the daily bonus falls due, how the streak of days grows, and that a bonus is paid
 * once. The clock of the test platform is set by hand, and the time zone is fixed for the streak
 * test so that the clock changes fall on known days. The last test goes through the popup on the
 * map and reads the coins from the saved stats.
 */
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "interface/daily_check.hpp"
#include "interface/interface_game.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

/// Central Europe, where the clocks changed on 29 March and 25 October 2026.
class in_summer_time_zone : public testing::Test {
 protected:
  in_summer_time_zone() {
    // An unset TZ is kept as an empty optional, so the destructor can unset it again; tzset makes
    // the C library take up each change.
    if (const char* zone = std::getenv("TZ")) before_ = zone;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~in_summer_time_zone() override {
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  static std::time_t just_after_midnight(int day, int month) {
    // Months count from 0 and years from 1900, so 126 is 2026; -1 lets mktime work out summer
    // time.
    std::tm local{.tm_min = 5, .tm_mday = day, .tm_mon = month - 1, .tm_year = 126, .tm_isdst = -1};
    return std::mktime(&local);
  }

 private:
  std::optional<std::string> before_;
};

TEST_F(in_summer_time_zone, the_streak_follows_calendar_days) {
  const struct {
    const char* last_visit;
    std::optional<int> streak;
    int day, month;
    bool due;
    int new_streak;
  } cases[] = {
      {"10-06-2026", 3, 10, 6, false, 3}, {"09-06-2026", 3, 10, 6, true, 4},
      {"09-06-2026", 7, 10, 6, true, 1},  {"09-06-2026", {}, 10, 6, true, 1},
      {"08-06-2026", 3, 10, 6, true, 1},  {"11-06-2026", 3, 10, 6, false, 3},
      {"31-12-2025", 1, 1, 1, true, 2},   {"29-03-2026", 3, 30, 3, true, 4},
      {"25-10-2026", 3, 26, 10, true, 4}, {"31-06-2026", 3, 10, 6, true, 1},
      {"yesterday", 3, 10, 6, true, 1},   {"9-6-99999999999", 3, 10, 6, true, 1},
  };
  test_game test;
  session_data& session = test.game().session;
  // The case of 29-03-2026 shows why days are not counted in seconds: that day has 23 hours, so 24
  // hours before 00:05 on the 30th is 23:05 on the 28th.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last_visit);
    session.lastRunDay = c.last_visit;
    session.dailyRewardsCount = c.streak;
    test.platform().clock().set(just_after_midnight(c.day, c.month));
    EXPECT_EQ(check_daily_reward(test.game()), c.due);
    EXPECT_EQ(session.dailyRewardsCount, c.new_streak);
    EXPECT_EQ(session.lastRunDay, fmt::format("{:02}-{:02}-2026", c.day, c.month));
  }
}

TEST(daily_bonus, a_stored_streak_out_of_range_counts_as_the_first_day) {
  installation home;
  std::ofstream(home.documents.path() + "/session.dat") << R"({"dailyRewardsCount":-4})";
  EXPECT_EQ(test_game(home).game().session.dailyRewardsCount, 1);
}

TEST(daily_bonus, is_paid_once_whichever_way_it_is_closed) {
  const std::function<void(interface_game&)> ways[] = {
      [](auto& test) {
        test.tap({100, 300});
      },
      [](auto& test) { test.tap(test.find("button_close.png").centre()); },
      [](auto& test) { test.press_back(); },
  };
  interface_game test;
  int coins = 20;
  for (int day = 0; const int reward : {10, 15, 20}) {
    test.platform().clock().set(test.platform().clock().now() + 86'400);
    test.enter(scene_names::game_map);
    test.wait(1s);
    ways[day++](test);
    // Every way is tried again once the popup has been told to close; a second payment would break
    // the sum, which runs 20, 30, 45, 65.
    for (const auto& again : ways) again(test);
    test.wait(1s);

    coins += reward;
    EXPECT_EQ(test.saved_stats().coins, coins);
    EXPECT_TRUE(test.shows(std::to_string(coins)));
    EXPECT_TRUE(test.ui().is_idle());
  }
  test.enter(scene_names::game_map);
  EXPECT_EQ(test.popup_count(), 0);
}

}  // namespace
}  // namespace zumbelo
