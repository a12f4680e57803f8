/*
 * Exercises the stored session through the game's own load and save calls. Tests plant text in
 * session.dat or change game.session, then compare the result with an expected record or with the
 * raw file. The fixture inherits the test context, so a fresh game is built for each test, and a
 * default session is recognised by first_run matching that context's clock.
 */
#include <gtest/gtest.h>

#include "core/storage/json_fields.hpp"
#include "core/storage_faults.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

struct session_test : testing::Test, test_context {
  // A failed write ends only this helper, not the test that called it.
  void start_with(std::string_view stored) {
    ASSERT_TRUE(platform.files().write("session.dat", stored));
    game.utils.load_session();
  }

  std::int64_t now = *platform.options().clock;
};

TEST_F(session_test, every_key_of_a_handwritten_file_survives_a_save) {
  const auto written = R"({"music":false, "sound":true, "notifications":false, "first_run":5,
      "first_day_rate":1, "language_index":9, "dailyRewardsCount":7, "lastRunDay":"01-02-2026",
      "last_video_time":1700000000, "video_reward_amount":5, "notifications_alert_shown":true,
      "adid_removed":true, "coppa":false})"_json;
  start_with(written.dump());
  // With the planted file gone, the table read below can only come from the save.
  platform.files().remove("session.dat");
  ASSERT_TRUE(game.utils.saveSession());
  EXPECT_EQ(game.utils.loadTable("session.dat"), written);
}

TEST_F(session_test, a_file_that_is_no_record_is_replaced_by_a_new_session) {
  // The last text nests 99,999 arrays, which is valid JSON but deep enough to exhaust a stack that
  // grows with each level.
  for (const std::string& stored :
       std::vector<std::string>{"", "{\"music\":fal", "[1]", "null",
                                std::string(99'999, '[') + std::string(99'999, ']')}) {
    start_with(stored);
    EXPECT_EQ(game.session, session_data{.first_run = now});
    // No save is called here, so the load itself must have written the replacement.
    EXPECT_EQ(decode_session(game.utils.loadTable("session.dat")), game.session);
  }
}

TEST_F(session_test, a_key_with_an_unusable_value_counts_as_absent) {
  start_with(R"({"music":"off", "sound":true, "first_run":1e300, "dailyRewardsCount":"8",
      "lastRunDay":12, "last_video_time":{}, "video_reward_amount":-5, "language_index":1.5,
      "adid_removed":true})");
  EXPECT_EQ(game.session,
            (session_data{.notifications = false, .first_run = now, .adid_removed = true}));
}

TEST_F(session_test, a_save_to_a_full_disk_answers_false_and_keeps_the_old_file) {
  game.session.music = false;
  {
    const full_disk no_room;
    EXPECT_FALSE(game.utils.saveSession());
  }
  EXPECT_EQ(field(game.utils.loadTable("session.dat"), "music"), true);
}

TEST_F(session_test, a_process_killed_while_saving_leaves_the_old_or_the_new_file) {
  const auto save = [&](int number) {
    game.session.video_reward_amount = number;
    return game.utils.saveSession();
  };
  expect_kills_leave_a_whole_state(save, [&] {
    game.utils.load_session();
    // The numbers start above 0, so -1 for a missing amount can never pass for a saved state.
    return game.session.video_reward_amount.value_or(-1);
  });
}

}  // namespace
}  // namespace zumbelo
