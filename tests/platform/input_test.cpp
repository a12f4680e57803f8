/*
 * Plays scripted touches through the runtime and checks which objects hear them, in what order,
 * and who holds a finger. Objects set up by `named` add their letter to `heard`; `send` posts one
 * touch, steps the runtime once and empties that string, so an expectation sees only the letters
 * of its own touch. The later tests use the same helpers to press a button and drag a scroll view.
 */
#include "platform/input/input.hpp"

#include <gmock/gmock.h>

#include "platform/controls/push_button.hpp"
#include "platform/controls/scroll_view.hpp"
#include "platform/display/display.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using enum touch_phase;

struct touches : testing::Test, test_runtime {
  /// Who heard the touch, in order.
  std::string send(touch_phase phase, point at, int id = 1) {
    platform.input().post_touch(phase, at, id);
    platform.step();
    return std::exchange(heard, {});
  }

  std::string tap(point at) {
    std::string order = send(began, at);
    // The lift's letters are dropped so that an object hit by both phases is listed once, and no
    // finger is left down for the next tap.
    send(ended, at);
    return order;
  }

  template <class Object>
  ref<Object> named(char name, ref<Object> object, bool consumes = false) {
    // Only the letter, the flag and the fixture pointer are captured; holding `object` here would
    // make it keep itself alive through its own listener.
    object->on_touch([=, this](const touch_event&) {
      heard += name;
      return consumes;
    });
    return object;
  }

  ref<rectangle> square(group& parent, point at = {100, 100}) {
    return parent.add_rectangle({50, 50}, white, at);
  }

  group& stage = platform.stage();
  std::string heard;
};

// `a` is on top and passes the touch to its parent `b`, then `c` beneath hears it without `b`
// being told twice. `d` consumes it, so `x` at the very bottom stays silent.
TEST_F(touches, bubble_through_parents_then_go_beneath_until_consumed) {
  named('x', square(stage));
  named('d', square(stage), true);
  const auto parent = named('b', stage.add_group());
  named('c', square(*parent));
  named('a', square(*parent));
  EXPECT_EQ(tap({110, 110}), "abcd");
  // Squares are centred on their position and reach from 75 to 125, so 130 misses.
  EXPECT_EQ(tap({130, 110}), "");
}

TEST_F(touches, skip_what_is_hidden_clipped_or_outside_a_polygon) {
  const auto parent = stage.add_group({100, 100});
  const std::vector<point> ell{{0, 0}, {40, 0}, {40, 10}, {10, 10}, {10, 40}, {0, 40}};
  named('p', parent->add<polygon>(ell));
  EXPECT_EQ(tap({105, 135}), "p");
  // In the group this is (30, 30): within the polygon's bounding box but in the notch of the L.
  EXPECT_EQ(tap({130, 130}), "");

  parent->alpha = 0;
  EXPECT_EQ(tap({105, 135}), "");
  parent->hit_testable = true;
  EXPECT_EQ(tap({105, 135}), "p");
  parent->clip = {40, 40};
  // The clip is centred on the group's origin, so it ends 20 units down and the local point (5,
  // 35) is cut off.
  EXPECT_EQ(tap({105, 135}), "");
}

TEST_F(touches, focus_follows_its_finger_and_a_second_finger_needs_multitouch) {
  for (const auto& pedal : {named('l', square(stage)), named('r', square(stage, {300, 100}))}) {
    // This listener is added to the one from `named`, which returns false and so lets the touch
    // come this far.
    pedal->on_touch([this, own = pedal.get()](const touch_event& event) {
      platform.input().set_focus(*own, event.id);
      return true;
    });
  }
  EXPECT_EQ(send(began, {100, 100}, 1), "l");
  EXPECT_EQ(send(began, {300, 100}, 2), "");
  platform.input().set_multitouch(true);
  EXPECT_EQ(send(began, {300, 100}, 3), "r");
  // The finger is now over the right square, yet the left one hears it because it holds the focus.
  EXPECT_EQ(send(moved, {300, 100}, 1), "l");

  // Turning it off lets go of the fingers that are down: each holder hears its finger cancelled
  // there and then, nothing hears that finger again until it lifts, and the next counts at once.
  platform.input().set_multitouch(false);
  EXPECT_EQ(std::exchange(heard, {}), "lr");
  EXPECT_EQ(send(moved, {300, 100}, 3), "");
  EXPECT_EQ(send(began, {300, 100}, 4), "r");
  EXPECT_EQ(send(ended, {300, 100}, 3), "");
  platform.input().post(system_event{system_event_type::suspend});
  EXPECT_EQ(send(moved, {300, 100}, 4), "r") << "cancelled by the suspend, then no more";
  EXPECT_EQ(tap({300, 100}), "r");
}

TEST_F(touches, an_object_that_destroys_itself_in_its_listener_gives_up_the_focus) {
  named('b', square(stage));
  display_object* top = square(stage).get();
  top->on_touch([&](const touch_event&) {
    platform.input().set_focus(*top);
    top->destroy();
    // Answering true consumes the press, which keeps `b` silent. With the focus given up, the lift
    // is looked up by position again and reaches `b`.
    return top->is_destroyed();
  });
  EXPECT_EQ(send(began, {100, 100}), "");
  EXPECT_EQ(send(ended, {100, 100}), "b");
}

TEST_F(touches, a_push_button_acts_only_when_released_on_it) {
  stage.add<push_button>("images/ui/button_home.png", extent{40, 40}, [&] { heard += '!'; });
  send(began, {0, 0});
  EXPECT_EQ(send(ended, {80, 0}), "");
  send(began, {0, 0});
  EXPECT_EQ(send(cancelled, {0, 0}), "");
  send(began, {0, 0});
  // The button is 40 wide around its position, so 15 is still on it while 80 is not.
  EXPECT_EQ(send(ended, {15, 0}), "!");
}

TEST_F(touches, a_scroll_view_takes_over_a_touch_glides_and_stays_within_its_ends) {
  const auto view = stage.add<scroll_view>(scroll_options{.size = {200, 100}, .end_padding = 10});
  view->set_position({100, 100});
  square(view->content(), {975, 50});
  const auto item = square(view->content(), {150, 50});
  item->on_touch([&](const touch_event& event) {
    // The view takes over at the first move, at x = 140, so the drag on to 40 counts as 100 units
    // rather than 110.
    if (event.phase == moved) view->take_focus(event);
    return true;
  });

  send(began, {150, 100});
  for (int x = 140; x >= 40; x -= 10) send(moved, {x, 100});
  EXPECT_EQ(view->offset(), -100);
  send(ended, {40, 100});
  run_for(platform, 3s);
  EXPECT_LT(view->offset(), -250);

  view->scroll_to(-5000, 100ms);
  run_for(platform, 200ms);
  // The last square ends at 975 + 25 = 1000; with 10 of padding, less the view's width of 200, the
  // furthest offset is -810.
  EXPECT_EQ(view->offset(), -810);
  send(began, {100, 100});
  send(moved, {20, 100});
  // A finger may drag the content past its end; the view brings it back once it is let go.
  EXPECT_LT(view->offset(), -810);
  send(ended, {20, 100});
  run_for(platform, 2s);
  EXPECT_EQ(view->offset(), -810);
}

}  // namespace
}  // namespace zumbelo
