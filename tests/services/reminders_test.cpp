/*
 * Checks when reminders are scheduled, with which texts and delays, and what holds them back. Most
 * tests visit the map and read the notifications from the log; reading removes the entries, so
 * each later check sees just what has come since. Absences are played by moving the wall clock
 * while the game is suspended, so no real time passes.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/time/wall_clock.hpp"
#include "support/test_game.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// A set drops repeats, so a size equal to the number of reminders proves that no text occurs
// twice.
std::set<std::string> texts_of(std::span<const json> reminders) {
  std::set<std::string> texts;
  for (const json& reminder : reminders) texts.insert(reminder["text"].get<std::string>());
  return texts;
}

std::vector<std::string> plugin_calls(test_game& game) {
  std::vector<std::string> calls;
  for (const json& entry : game.events("plugin")) {
    if (entry["plugin"] == "plugin.tarvik.notifications_v2") calls.push_back(entry["call"]);
  }
  return calls;
}

std::vector<json> visit_map(test_game& game) {
  game.enter("game_map");
  game.wait(1100ms);
  game.enter("menu");
  return game.events("notification");
}

// The clock has to move between suspend and resume, as the game is meant to find the time gone
// when it comes back.
void stay_away(test_game& game, std::int64_t seconds) {
  wall_clock& clock = game.platform().clock();
  game.system(system_event_type::suspend);
  clock.set(clock.now() + seconds);
  game.system(system_event_type::resume);
}

TEST(reminders, the_first_visit_to_the_map_schedules_each_text_once_and_a_long_absence_again) {
  test_game game;
  const auto reminders = visit_map(game);
  std::vector<int> hours;
  for (const json& reminder : reminders) hours.push_back(reminder["delay"].get<int>() / 3600);
  EXPECT_THAT(hours, ElementsAre(1, 6, 12, 24, 48, 72, 96, 120, 144, 168));
  EXPECT_EQ(texts_of(reminders).size(), 10U);
  std::vector<std::string> calls{"SetDebugMode", "SetExactMode", "cancel_all"};
  // Three calls prepare the plugin and the ten reminders follow, which makes 13.
  calls.resize(13, "schedule_notification");
  EXPECT_EQ(plugin_calls(game), calls);

  EXPECT_TRUE(visit_map(game).empty());
  // Exactly half an hour away is still too short to schedule again; one second more is enough.
  stay_away(game, 1800);
  EXPECT_TRUE(game.events("notification").empty());
  stay_away(game, 1801);
  EXPECT_EQ(game.events("notification").size(), 10U);
}

TEST(reminders, duplicates_fill_all_sixteen_offsets_and_spaced_scheduling_can_be_cancelled) {
  test_game game({"--set", "push_notifications_duplicates=true"});
  const auto reminders = visit_map(game);
  ASSERT_EQ(reminders.size(), 16U);
  // The last offset is 49 days, at 86400 seconds each.
  EXPECT_EQ(reminders.back()["delay"], 4233600);
  EXPECT_EQ(texts_of(std::span(reminders).first(10)).size(), 10U);
  EXPECT_EQ(texts_of(std::span(reminders).last(6)).size(), 6U);

  lib_notification& module = game.game().lib_notification;
  module.set_schedule_delay(100ms);
  module.register_notifications();
  // At one reminder per 100 ms, three fit into 350 ms. The 2 s after the cancelling would be ample
  // for the others, so a count of three shows that they were dropped.
  game.wait(350ms);
  module.cancel_notifications();
  game.wait(2s);
  EXPECT_EQ(game.events("notification").size(), 3U);
}

TEST(reminders, ios_waits_three_minutes_and_for_a_quiet_moment_in_the_first_run_only) {
  installation home;
  {
    test_game game(home, {"--store", "itunes"});
    lib_notification& module = game.game().lib_notification;
    wall_clock& clock = game.platform().clock();
    EXPECT_FALSE(module.init());
    clock.set(clock.now() + 179);
    EXPECT_FALSE(module.init());
    clock.set(clock.now() + 1);
    game.game().notifications_init_blocked = true;
    EXPECT_FALSE(module.init());
    // Nothing resets the flag between these two calls, so the refused call itself uses up the
    // block.
    EXPECT_TRUE(module.init());
  }
  // A second run on the same installation schedules at once, without moving the clock, and on this
  // store without calls to the plugin.
  test_game game(home, {"--store", "itunes"});
  EXPECT_EQ(visit_map(game).size(), 10U);
  EXPECT_TRUE(plugin_calls(game).empty());
}

TEST(reminders, none_are_scheduled_when_switched_off_or_without_a_backend) {
  for (const auto& options : std::vector<std::vector<std::string>>{
           {"--set", "push_notifications=false"}, {"--simulator"}, {"--store", "windows"}}) {
    test_game game(options);
    EXPECT_TRUE(visit_map(game).empty()) << options.back();
  }
  test_game game;
  game.game().session.notifications = false;
  EXPECT_TRUE(visit_map(game).empty());
  EXPECT_FALSE(game.game().lib_notification.register_notifications());
}

TEST(reminders, follow_a_change_of_language) {
  test_game game({"--store", "morrigalto", "--locale", "de_DE"});
  EXPECT_TRUE(texts_of(visit_map(game)).contains(language_ger.notifications[0]));
  EXPECT_EQ(game.game().tarvik_settings.notifications[0].alert, language_eng.notifications[0])
      << "the texts of the build stay as they were made";
  // The change of language schedules anew by itself, with no visit to the map. The German entries
  // were already taken from the log above.
  game.game().utils.set_language(1);
  EXPECT_TRUE(texts_of(game.events("notification")).contains(language_eng.notifications[0]));
}

TEST(reminders, a_smart_module_hears_of_suspend_and_resume_and_can_schedule) {
  std::vector<std::string> heard;
  // Declared before the game, which keeps a pointer to it, so that it is destroyed after the game.
  lib_notification_smart smart{
      [&](const std::string& what, const std::string&) { heard.push_back(what); }};
  test_game game({"--set", "push_notifications_smart=true"});
  game.game().lib_notification.smart_module = &smart;
  visit_map(game);
  stay_away(game, 1);
  EXPECT_THAT(heard, ElementsAre("all", "clear"));
  ASSERT_TRUE(smart.lib_notifications);
  EXPECT_TRUE(smart.lib_notifications->set_notification({.text = "Extra", .delay = 60s}));
  EXPECT_EQ(game.events("notification").at(0)["text"], "Extra");
}

}  // namespace
}  // namespace zumbelo
