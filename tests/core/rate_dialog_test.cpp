/*
 * Checks when the rating dialog is shown and how its record in options.data is kept. The tests set
 * the clock to a time counted from the first run, ask rateDialog() whether it shows, and answer
 * the alert in its place. What the user chose decides whether and when a later call asks again.
 */
#include <gtest/gtest.h>

#include "core/storage/rate_record.hpp"
#include "platform/device/alerts.hpp"
#include "platform/time/wall_clock.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

constexpr int day = 86'400;

struct rate_dialog_test : testing::Test, test_context {
  void switch_on() { game.switched.rateDialog = game.utils.showRateDialog = true; }

  // The time counts from the first run and not from the previous call, so the tests give growing
  // values.
  bool shows_at(int seconds_after_first_run) {
    platform.clock().set(first_run + seconds_after_first_run);
    return game.utils.rateDialog();
  }

  std::int64_t first_run = *game.session.first_run;
};

TEST_F(rate_dialog_test, needs_both_switches_but_makes_its_record_at_once) {
  EXPECT_FALSE(shows_at(0));
  // The record is made although both switches are off, with the first run as its date.
  EXPECT_EQ(platform.files().read("options.data"),
            "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1800000000~");

  game.utils.showRateDialog = true;
  EXPECT_FALSE(shows_at(2 * day));
  EXPECT_FALSE(game.session.first_day_rate);
}

TEST_F(rate_dialog_test, asks_once_early_then_daily_until_the_user_rates) {
  switch_on();
  EXPECT_FALSE(shows_at(600));
  // The first question needs more than 600 seconds: 600 is too early and 601 is enough.
  ASSERT_TRUE(shows_at(601));
  EXPECT_EQ(platform.alerts().current()->title, "Rate Zumbelo");
  platform.alerts().answer(2);
  EXPECT_EQ(game.utils.loadTable("session.dat")["first_day_rate"], 1);

  // The second answer moved the record's date to 601, so a full day has to pass from there.
  EXPECT_FALSE(shows_at(600 + day));
  ASSERT_TRUE(shows_at(601 + day));
  platform.alerts().dismiss();

  // Dismissing does not count as an answer and leaves the date alone, so the dialog is back one
  // second later.
  ASSERT_TRUE(shows_at(602 + day));
  platform.alerts().answer(1);
  EXPECT_EQ(take_journal(platform, "open_url").at(0)["url"], game.tarvik_settings.AndroidURL);
  EXPECT_FALSE(shows_at(100 * day));
}

TEST_F(rate_dialog_test, a_damaged_record_is_mended_and_keeps_what_it_can) {
  const std::pair<const char*, rate_record> table[] = {
      {"rate_dialog_first_show_date<=>12~rate_dialog_choice<=>2~", {rate_choice::rated, 12}},
      {"rate_dialog_choice<=>2~rate_dialog_first_show_date<=>soon~",
       {rate_choice::rated, first_run}},
      {"rate_dialog_choice:x<=>2~rate_dialog_first_show_date<=>12~", {rate_choice::ask_again, 12}},
      {"rate_dialog_choice<=>7~rate_dialog_first_show_date<=>1e99~",
       {rate_choice::ask_again, first_run}},
      {"\xff:~~", {rate_choice::ask_again, first_run}},
  };
  // Each field is mended by itself: a spoilt choice becomes ask_again and keeps the date 12, while
  // "soon" or 1e99 gives way to the current time and keeps a valid choice.
  for (const auto& [stored, expected] : table) {
    platform.files().write("options.data", stored);
    // The second reading shows that the mended date was stored and does not run along.
    for (const int later : {0, day}) {
      platform.clock().set(first_run + later);
      const rate_record record = getRateDialog(game);
      EXPECT_EQ(record.choice, expected.choice) << stored;
      EXPECT_EQ(record.date, expected.date) << stored;
    }
  }
}

}  // namespace
}  // namespace zumbelo
