/*
 * Checks what reaches the analytics journal: how parameters are shaped before sending, when
 * nothing is sent at all, and how errors are reported. Reading the journal takes the entries out,
 * so a later read sees only later events.
 */
#include <gtest/gtest.h>

#include "support/test_context.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

struct analytics_test : testing::Test, test_context {
  // Looks at the first event since the last read, and throws if there was none.
  json sent_parameters() { return take_journal(platform, "analytics").at(0)["params"]; }
};

TEST_F(analytics_test, parameters_are_cut_to_one_short_line_and_numbers_pass_unchanged) {
  // Without a value, the second word still names a parameter, and its value becomes not_set.
  EXPECT_TRUE(game.utils.logEvent("button_touched", "menu"));
  EXPECT_EQ(sent_parameters(), R"({"menu":"not_set"})"_json);

  // The cut at 100 bytes would fall inside the "é".
  game.utils.logEvent("long", std::string(50, 'n'), "a\nb" + std::string(96, 'v') + "é");
  // The name is cut from 50 to 40. The value has 3 + 96 = 99 bytes before the two-byte "é", and
  // half of that letter would be broken UTF-8, so it goes as a whole and 99 bytes remain.
  EXPECT_EQ(sent_parameters(), (json{{std::string(40, 'n'), "a b" + std::string(96, 'v')}}));

  game.utils.logEvent("table", analytics_params{{"count", 3}, {"on", true}, {"who", "x\ny"}});
  EXPECT_EQ(sent_parameters(), R"({"count":3, "on":true, "who":"x y"})"_json);
}

TEST_F(analytics_test, nothing_is_sent_once_ads_are_off) {
  game.switched.showAds = false;
  EXPECT_FALSE(game.utils.logEvent("driving", "car", 1));
  EXPECT_FALSE(game.utils.logEvent("table", analytics_params{}));
  EXPECT_FALSE(game.utils.logScreen("menu"));
  EXPECT_EQ(platform.journal().take(), json::array());
}

TEST(analytics, firebase_hears_the_game_only_where_the_build_carries_it) {
  const struct {
    app_store store;
    bool simulator;
    bool heard;
  } rows[]{{app_store::play, false, true},     {app_store::itunes, false, true},
           {app_store::play, true, false},     {app_store::amazon, false, false},
           {app_store::windows, false, false}, {app_store::morrigalto, false, false}};
  for (const auto& row : rows) {
    test_context test({.store = row.store},
                      [&](runtime_options& device) { device.simulator = row.simulator; });
    test.game.utils.logScreen("menu");
    EXPECT_EQ(take_journal(test.platform, "screen").size(), row.heard ? 1U : 0U)
        << to_string(row.store) << (row.simulator ? " on the simulator" : "");
  }
}

TEST(error_handler, a_release_build_swallows_every_error_and_a_debug_build_the_first_ten) {
  for (const bool debug : {false, true}) {
    test_context test({.debug = debug});
    test.game.utils.handleErrors();
    const auto fail = [&] { test.platform.guard([] { throw std::runtime_error("flat tyre"); }); };

    for (int i = 0; i < 10; ++i) fail();
    EXPECT_EQ(test.platform.exit_code(), std::nullopt);
    // The eleventh error decides: the debug build now has an exit code, and the release build
    // still has none.
    fail();
    EXPECT_EQ(test.platform.exit_code().has_value(), debug);

    const auto reports = take_journal(test.platform, "analytics");
    // The ten survived errors and the last one are all reported, in both builds.
    ASSERT_EQ(reports.size(), 11U);
    EXPECT_NE(reports[0].dump().find("errorMessage: flat tyre stackTrace: "), std::string::npos);
  }
}

}  // namespace
}  // namespace zumbelo
