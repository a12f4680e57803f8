/*
 * Checks the helpers that depend on the shape of the screen, and two small display helpers for
 * text and touch. on_screen() builds a context for a given pixel size, and the expected values
 * follow from fitting a 480 by 320 content area into it.
 */
#include <gtest/gtest.h>

#include "core/letterbox.hpp"
#include "core/utils/small_helpers.hpp"
#include "core/widgets/toggle.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

test_context on_screen(int width, int height, double inset = 0) {
  return test_context({}, [&](runtime_options& device) {
    device.screen_width_px = width;
    device.screen_height_px = height;
    device.safe_inset = inset;
  });
}

TEST(letterbox, clamps_the_edges_to_the_design_area_and_covers_the_rest) {
  struct row {
    int width, height;
    point origin;
    std::vector<extent> bars;
  };
  // At 1136x640 the scale is 2, so 568 units are visible and 44 lie left of the content. At
  // 1600x640 there are 800, of which 112 on each side are allowed, and the remaining 96 make two
  // bars of 48.
  const row table[] = {
      {1136, 640, {-44, 0}, {}},
      {1024, 768, {0, -20}, {}},
      {1600, 640, {-112, 0}, {{48, 320}, {48, 320}}},
      {960, 768, {0, -20}, {{480, 12}, {480, 12}}},
  };
  for (const row& r : table) {
    test_context test = on_screen(r.width, r.height);
    add_letterbox(test.game);
    EXPECT_NEAR(test.game.edges().left, r.origin.x, 1e-9);
    EXPECT_NEAR(test.game.edges().top, r.origin.y, 1e-9);

    std::vector<extent> bars;
    for (const auto& child : test.platform.stage().children()) {
      // The stage has groups of its own, and only the bars are wanted.
      if (child->as_group()) continue;
      bars.push_back(child->content_bounds().size());
      EXPECT_FALSE(test.game.edges().contains(child->position()));
    }
    EXPECT_EQ(bars, r.bars) << r.width << "x" << r.height;
  }
}

TEST(screen_helpers, choose_the_art_by_the_scale_and_keep_clear_of_notches) {
  // A height of 559 gives a scale just under 1.75 and 560 gives exactly 1.75, which is enough for
  // the larger art.
  EXPECT_EQ(on_screen(840, 559).game.utils.getSuffix().suffix, "");
  EXPECT_EQ(on_screen(840, 560).game.utils.getSuffix().suffix, "-hd");
  EXPECT_EQ(on_screen(1136, 640).game.utils.get_safe_offset(), 0);

  const test_context notched = on_screen(1136, 640, 22);
  EXPECT_EQ(notched.game.utils.get_safe_offset(), 22);
  EXPECT_EQ(notched.game.utils.get_safe_offset(screen_orientation::portrait), 0);
  // The inset is taken off both sides, 2 * 22 = 44, from the 568 visible units.
  EXPECT_EQ(notched.game.utils.get_safe_width(), 568 - 44);
}

TEST(trim_new_text, cuts_whole_characters_and_keeps_the_chosen_edge) {
  test_context test;
  const auto label = test.platform.stage().add_text("éééééééééééé", system_font, 20, {200, 100});
  const bounds before = label->content_bounds();
  // 30% of twelve equal letters has room for 3.6, so three stay. Each "é" takes two bytes in
  // UTF-8, and a cut by bytes could split one.
  trim_new_text(*label, {before.width() * 0.3, text_align::right, "."});
  EXPECT_EQ(label->content(), "ééé.");
  EXPECT_NEAR(label->content_bounds().right, before.right, 1e-6);
}

TEST(toggle, flips_once_for_each_touch_and_notifies_only_when_asked) {
  test_context test;
  std::vector<bool> heard;
  const auto made = test.platform.stage().add<toggle>(
      toggle_params{.on = {.text = "on"}, .off = {.text = "off"}, .callback = [&](toggle& flipped) {
                      heard.push_back(flipped.state());
                    }});
  made->set_position({100, 100});
  for (const auto phase : {touch_phase::began, touch_phase::moved, touch_phase::ended}) {
    // All three phases wait in the queue until step(), and together they count as one touch and
    // one flip.
    test.platform.input().post_touch(phase, {100, 102});
  }
  test.platform.step();
  made->setState(true);
  // The state is already true, but a call that asks for notice is still reported. The list holds
  // the flip to false and this call, and not the silent one before it.
  made->setState(true, /*notify=*/true);
  EXPECT_EQ(heard, (std::vector{false, true}));
}

}  // namespace
}  // namespace zumbelo
