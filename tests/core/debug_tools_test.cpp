/*
 * Runs the debugging aids against a test stage and checks what they draw, log or save. The fixture
 * switches debug mode on, sends touches through the input queue, and finds an aid's drawing as the
 * last child of the stage. Results are then read back from the text objects and lines on the
 * stage, or from the files that the aids wrote. The last test needs its own folders and so builds
 * its own context.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/debug/animation_export.hpp"
#include "core/debug/layout_aids.hpp"
#include "platform/display/display.hpp"
#include "platform/display/figures.hpp"
#include "platform/input/input.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

struct debug_tools_test : testing::Test, test_context {
  debug_tools_test() : test_context({.debug = true}) {}

  // Queues a whole touch and then runs one step to deliver it. With equal points it serves as a
  // tap.
  void drag(point from, point to) {
    platform.input().post_touch(touch_phase::began, from);
    platform.input().post_touch(touch_phase::moved, to);
    platform.input().post_touch(touch_phase::ended, to);
    platform.step();
  }

  // Works only while the newest child of the stage is a group, so call it right after the aid has
  // drawn and before adding anything else.
  const std::vector<ref<display_object>>& topmost_group() {
    return platform.stage().children().back()->as_group()->children();
  }
};

TEST_F(debug_tools_test, the_console_keeps_the_newest_lines_that_fit_its_height) {
  game.console.print("before the start");
  game.console.start({.height = 100, .font_size = 16});
  for (int i = 1; i <= 10; ++i) game.console.print(std::to_string(i));

  const auto& lines = topmost_group();
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(100 / lines.back()->height()));
  EXPECT_EQ(dynamic_cast<text&>(*lines.back()).content(), "> 10");
  // The content area is 320 high, so the newest line sits on its bottom edge.
  EXPECT_NEAR(lines.back()->content_bounds().bottom, 320, 1e-6);
}

TEST_F(debug_tools_test, labels_come_in_turn_rise_and_go_unless_destroyed_first) {
  const auto holder = platform.stage().add_group();
  const label_options three{.y = 100, .group = holder, .cnt = 3, .cnt_delay = 200ms};
  game.osd.show(three);
  // The labels start 200 ms apart, so after 300 ms two of the three are there. The first has been
  // rising for longer and therefore has the smaller y.
  wait(300ms);
  ASSERT_EQ(holder->children().size(), 2U);
  EXPECT_LT(holder->children()[0]->y, holder->children()[1]->y);
  wait(800ms);
  EXPECT_TRUE(holder->children().empty());

  game.osd.show(three);
  wait(100ms);
  // Only the first label is out by now. The wait afterwards covers the times at which the other
  // two were due, and they must not appear.
  game.osd.destroy();
  wait(400ms);
  EXPECT_TRUE(holder->children().empty());
}

TEST_F(debug_tools_test, show_coords_drags_an_object_in_debug_builds_only) {
  {
    // A second context with debug off. There the call has to refuse and leave the object without a
    // touch listener.
    test_context release_build({.debug = false});
    const auto flag = release_build.platform.stage().add_rectangle({40, 40}, white, {100, 100});
    EXPECT_FALSE(release_build.game.utils.show_coords(*flag));
    EXPECT_EQ(flag->touch_listener_count(), 0);
  }

  const auto flag = platform.stage().add_rectangle({40, 40}, white, {100, 100});
  // The offset changes only the figures shown: the object ends at x 200 and the text reads 200 +
  // 1000 = 1200.
  game.utils.show_coords(*flag, {1000, 0});
  // The touch begins 10 off the centre and moves by (100, -50). The object moves by the same
  // amount, from (100, 100) to (200, 50), and does not jump to the finger.
  drag({110, 110}, {210, 60});
  EXPECT_EQ(flag->position(), point(200, 50));
  EXPECT_EQ(dynamic_cast<text&>(*topmost_group().at(1)).content(), "x: 1200");
}

TEST_F(debug_tools_test, create_polygon_saves_the_taps_in_its_groups_coordinates) {
  create_polygon(game, {.group = platform.stage().add_group({100, 100}), .filename = "roof"});
  // The group lies at (100, 100), so the tap at (110, 90) is saved as 10, -10 and the one at (150,
  // 120) as 50, 20.
  for (const point tap : {point{110, 90}, point{150, 120}}) drag(tap, tap);
  EXPECT_EQ(game.utils.loadTable("roof.json"), "[10, -10, 50, 20]"_json);
}

TEST_F(debug_tools_test, the_grid_marks_the_edges_and_middle_of_the_content_in_red) {
  const auto lines = grid(game, 40, 40)->as_group();
  std::vector<double> red_x;
  std::vector<double> red_y;
  std::vector<bounds> labels;
  for (const auto& drawn : lines->children()) {
    // The grid group mixes strokes and labels, and whatever is not a line is taken for a label.
    const auto* const stroke = dynamic_cast<line*>(drawn.get());
    if (!stroke) {
      labels.push_back(drawn->content_bounds());
    } else if (stroke->stroke == color{1, 0, 0}) {
      const point from = stroke->points.front();
      // A stroke with equal y at both ends runs across, so its y tells its place. For the others
      // it is x.
      const bool across = from.y == stroke->points.back().y;
      (across ? red_y : red_x).push_back(across ? from.y : from.x);
    }
  }
  // The 16:9 screen shows from x -44 to 524: lines at -40 to 520, and 0 to 320 down it.
  ASSERT_EQ(labels.size(), 15U + 9U);
  // Every label can be read: on the screen, and clear of the others, also in the corner.
  const bounds& screen = game.edges();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const bounds& label = labels[i];
    EXPECT_TRUE(screen.contains({label.left, label.top}) &&
                screen.contains({label.right, label.bottom}))
        << i;
    // Starting at i + 1 compares each pair once and no label with itself.
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      EXPECT_TRUE(labels[i].overlap(labels[j]).is_empty()) << i << " and " << j;
    }
  }
  EXPECT_THAT(red_x, testing::ElementsAre(0, 240, 480));
  EXPECT_THAT(red_y, testing::ElementsAre(0, 160, 320));
}

TEST_F(debug_tools_test, each_touch_of_the_screenshot_strip_saves_the_next_picture) {
  screenshotButton(game);
  // Five units below the visible top edge, which can lie above y 0, so the touch lands in the
  // strip.
  const point top{240, game.edges().top + 5};
  for (int i = 0; i < 2; ++i) drag(top, top);

  for (const char* name : {"shots_android_1.jpg", "shots_android_2.jpg"}) {
    const auto picture = platform.files().read(name, directory::documents);
    ASSERT_TRUE(picture) << name;
    // A JPEG file begins with these two bytes, so this shows that a picture was written and not
    // just an empty file.
    EXPECT_TRUE(picture->starts_with("\xFF\xD8")) << name;
  }
}

TEST_F(debug_tools_test, memory_figures_go_to_the_log_or_a_bar_across_the_top) {
  const std::string line = game.utils.memUsage("menu ");
  EXPECT_THAT(line,
              testing::MatchesRegex(R"(menu \| MEM: [0-9]+\.[0-9]{8} - high: [0-9]+\.[0-9]{8})"
                                    R"( \| TEX: [0-9]+\.[0-9]{6} - high: [0-9]+\.[0-9]{6} \|)"));

  game.utils.displayMemUsage();
  EXPECT_TRUE(game.utils.mem_running());
  wait(50ms);
  std::vector<std::string> shown;
  for (const auto& figure : topmost_group()) {
    // The bar also may hold figures that are not text, and these are skipped.
    if (const auto* written = dynamic_cast<text*>(figure.get()))
      shown.push_back(written->content());
  }
  EXPECT_THAT(shown,
              testing::IsSupersetOf({testing::StartsWith("MEM: "), testing::StartsWith("TEX: "),
                                     testing::StartsWith("high: ")}));

  game.utils.displayMemUsage(/*hide=*/true);
  EXPECT_FALSE(game.utils.mem_running());
}

TEST(spine_export_animations, splits_a_skeleton_into_its_animations) {
  // Resources are looked up in the documents folder here, so that the export can find the skeleton
  // the test itself has saved.
  test_context test({},
                    [](auto& device) { device.resource_directory = device.documents_directory; });
  const utilities& utils = test.game.utils;
  utils.saveTable(
      R"({"bones":[1], "animations":{"hop":{"events":[{"name":"land"}]}, "nap":{}}})"_json,
      "frog.json");
  ASSERT_TRUE(spine_export_animations(test.game, "frog.json", "bare.json"));

  EXPECT_TRUE(utils.loadTable("anim_hop.json").contains("events"));
  EXPECT_EQ(utils.loadTable("_anim_animation_list.json"), R"(["hop", "nap"])"_json);
  // Each pair names an animation and one of its events. "nap" has no events and so adds no pair,
  // though it is in the list of animations.
  EXPECT_EQ(utils.loadTable("_anim_animation_events.json"), R"([["hop", "land"]])"_json);
  EXPECT_EQ(utils.loadTable("bare.json"), R"({"bones":[1], "animations":{}})"_json);
}

}  // namespace
}  // namespace zumbelo
