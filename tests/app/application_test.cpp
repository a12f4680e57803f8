/*
 * Starts whole applications on a runtime whose frames the tests step themselves, so that a timed
 * effect can be pinned to one frame. What a start leaves behind is then read back from the
 * documents directory, the game context, the display tree, the screen pixels, the log and the
 * device. Options and stored files have to be in place before the application is constructed,
 * which is why some tests build their runtime by hand.
 */
#include "app/application.hpp"

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

TEST(application, a_first_start_writes_the_session_and_the_progress_after_half_a_second) {
  test_runtime test;
  application app(test.platform, {});
  run_for(test.platform, 500ms - frame_time);
  EXPECT_TRUE(std::filesystem::is_empty(test.documents.path()));

  // The run so far ended one frame short of the half second with nothing written, so this single
  // step pins the saves to that very frame.
  run_for(test.platform, frame_time);
  EXPECT_EQ(app.game().utils.loadTable("session.dat"),
            R"({"music":true, "sound":true, "notifications":true, "first_run":1800000000})"_json);
  EXPECT_TRUE(test.platform.files().exists("car_stats.db"));
  EXPECT_TRUE(app.game().sounds.channels.bgMusic.is_playing());
  EXPECT_EQ(app.game().suffix, "-hd");
  EXPECT_EQ(app.game().curr_lang, nullptr);
}

TEST(application, stands_in_for_the_launch_screen_until_the_menu_has_faded_in_over_it) {
  driver game(parse_options({}, true));
  const auto shows_icon = [&] {
    return std::ranges::any_of(game.tree(),
                               [](const screen_node& node) { return node.image == "icon.png"; });
  };
  // 1136x640 pixels: the content area is 960 wide, between black bars of 88.
  const pixel_buffer first = game.platform().renderer().read_screen();
  // The content runs from x = 88 to x = 1048, so 100 and 1040 lie just inside its two ends, while
  // 40 falls in the left bar and has to be black.
  EXPECT_EQ(first.at(100, 10), (pixel{0x3f, 0xb4, 0xff, 255}));
  EXPECT_EQ(first.at(1040, 630), (pixel{0x3f, 0xb4, 0xff, 255}));
  EXPECT_EQ(first.at(40, 320), (pixel{0, 0, 0, 255}));
  EXPECT_NE(first.at(568, 320), first.at(100, 10)) << "the icon is in the middle";
  EXPECT_TRUE(shows_icon());

  game.wait(500ms);
  EXPECT_EQ(game.scene(), "menu");
  EXPECT_FALSE(shows_icon()) << "the fading picture of the screen holds it now";
  game.wait_for_scene();
  EXPECT_FALSE(shows_icon());
}

TEST(application, a_later_start_keeps_the_music_off_but_renews_reminders_and_language) {
  const temporary_directory documents;
  runtime_options options = test_options(documents);
  options.locale = "de_AT";
  runtime platform(options);
  platform.files().write("session.dat", R"({"music":false, "sound":true, "notifications":false,
                                            "first_run":5, "language_index":3})");
  application app(platform, {.store = app_store::morrigalto});
  run_for(platform, 500ms);

  // The stored values for music and first_run survive, but the stored false for notifications is
  // turned back to true.
  EXPECT_TRUE(app.game().sounds.channels.bgMusic.is_paused());
  EXPECT_TRUE(app.game().session.notifications);
  EXPECT_EQ(app.game().session.first_run, 5);
  EXPECT_EQ(app.game().curr_lang, &language_ger);
}

TEST(application, names_its_build_in_the_log_only_when_it_is_a_debug_build) {
  for (const bool debug : {false, true}) {
    test_runtime test;
    testing::internal::CaptureStderr();
    { const application app(test.platform, {.debug = debug}); }
    const std::string log = testing::internal::GetCapturedStderr();
    // 14 is the offset of the name in the captured text, so exactly that many characters have to
    // come before it.
    EXPECT_EQ(log.find("Zumbelo 1.29.p - "), debug ? 14 : std::string::npos) << log;
  }
}

TEST(application, keeps_the_system_bars_hidden_on_android_from_level_19) {
  struct row {
    operating_system system;
    int api_level;
    bool hidden;
  };
  // Level 18 is just under the limit, and the iOS row has a level well over it, to show that the
  // number counts on Android alone.
  for (const row& r :
       {row{operating_system::android, 19, true}, row{operating_system::android, 18, false},
        row{operating_system::ios, 34, false}}) {
    const temporary_directory documents;
    runtime_options options = test_options(documents);
    options.system = r.system;
    options.api_level = r.api_level;
    runtime platform(options);
    const application app(platform, {});
    EXPECT_EQ(platform.device().is_immersive(), r.hidden);

    // Coming back from the background must leave the bars as the start did. Both events are queued
    // before the one step.
    platform.input().post(system_event{system_event_type::suspend});
    platform.input().post(system_event{system_event_type::resume});
    platform.step();
    EXPECT_EQ(platform.device().is_immersive(), r.hidden);

    scope asker(platform);
    platform.alerts().show(asker, {"Title", "Message", {"OK"}});
    platform.step();
    platform.alerts().answer(1);
    EXPECT_EQ(platform.device().is_immersive(), r.hidden);
  }
}

}  // namespace
}  // namespace zumbelo
