/*
 * Plays the display effects on one rectangle and samples its scale, rotation and position at
 * chosen moments. Callbacks made by note() append to one string, so a single comparison shows
 * which of them ran and in what order. The waits are sums of the step times given to the effect,
 * so changing a duration means changing the waits too.
 */
#include <gtest/gtest.h>

#include "core/effects/bounce.hpp"
#include "core/effects/motion.hpp"
#include "core/effects/shake.hpp"
#include "platform/display/figures.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

struct effects_test : testing::Test, test_context {
  std::function<void()> note(const std::string& what) {
    // Copies the text, because the callback runs long after the argument of note() is gone.
    return [this, what] { calls += what; };
  }

  ref<display_object> object = platform.stage().add_rectangle({40, 20}, white, {100, 100});
  std::string calls;
};

TEST_F(effects_test, bounce_runs_its_steps_and_calls_back_a_frame_after_the_last) {
  object->visible = false;
  // flipped multiplies the x scale only, so 0.9 becomes -0.9 across and stays 0.9 down. The last
  // step has no callback of its own run, only the final one, one frame later.
  bounce(*object, {.times = {100ms, 50ms, 50ms},
                   .scales = {0.9, 1.1, 1},
                   .flipped = -1,
                   .step_callbacks = {note("1"), note("2"), note("never")},
                   .callback = note("end")});
  EXPECT_TRUE(object->visible);
  wait(100ms);
  EXPECT_DOUBLE_EQ(object->scale_x, -0.9);
  EXPECT_DOUBLE_EQ(object->scale_y, 0.9);
  wait(100ms);
  EXPECT_EQ(calls, "12");
  wait(frame_time);
  EXPECT_EQ(calls, "12end");
  EXPECT_DOUBLE_EQ(object->scale_x, -1);
}

TEST_F(effects_test, a_bounce_that_is_replaced_stopped_or_looping_never_calls_back) {
  for (const std::string name : {"bounce", "transition"}) {
    calls.clear();
    bounce(*object, {.name = name, .times = {50ms}, .scales = {2}, .callback = note("replaced")});
    bounce(*object, {.name = name,
                     .times = {50ms, 50ms},
                     .scales = {3, 4},
                     .loop = true,
                     .callback = note("loop")});
    // A round lasts 100 ms, so 1050 ms is ten rounds and one step of 50 ms, where the scale is 3.
    wait(1050ms);
    EXPECT_DOUBLE_EQ(object->scale_x, 3);
    // The name "transition" stands for the object's own slot, while other names leave that slot
    // alone.
    EXPECT_EQ(object->transition.is_active(), name == "transition");

    stop_bounce(*object, {.name = name, .callback = note("stopped")});
    wait(200ms);
    EXPECT_EQ(calls, "stopped");
    EXPECT_EQ(object->scale_x, 1);
  }
}

TEST_F(effects_test, a_bounce_with_lists_that_do_not_fit_does_nothing) {
  object->visible = false;
  // Three times against two scales, then an x list without a y list, then no lists. A bounce that
  // starts makes the object visible, so staying hidden proves that none did.
  bounce(*object, {.times = {50ms, 50ms, 50ms}, .scales = {2, 3}, .start_scale_x = 5});
  bounce(*object, {.times = {50ms}, .scales_x = {2}});
  bounce(*object, {});
  wait(200ms);
  EXPECT_FALSE(object->visible);
  EXPECT_EQ(object->scale_x, 1);
}

TEST_F(effects_test, shake_swings_ever_less_around_its_pivot_and_returns_to_rest) {
  object->rotation = 5;
  const point centre = object->local_to_content();
  // The rectangle is 20 high, so an offset of 10 from its middle moves the anchor from 0.5 to 1.
  // The position has to change with it, or the picture would jump.
  shake(*object, {.angle_decrease_factor = 0.5,
                  .time_min = 400ms,
                  .loops = 2,
                  .yReference_offset = 10,
                  .callback = note("end")});
  EXPECT_EQ(object->anchor_y, 1);
  EXPECT_NEAR(object->local_to_content().y, centre.y, 1e-9);
  wait(100ms);
  // The first swing goes 10 beyond the resting angle of 5. The next goes the other way by half as
  // much, which gives 5 - 5 = 0.
  EXPECT_DOUBLE_EQ(object->rotation, 15);
  wait(200ms);
  EXPECT_NEAR(object->rotation, 0, 1e-9);
  wait(600ms);
  EXPECT_EQ(calls, "end");
  EXPECT_EQ(object->rotation, 5);
  EXPECT_EQ(object->position(), point(100, 100));
  EXPECT_EQ(object->anchor_y, 0.5);
}

TEST_F(effects_test, moving_effects_end_where_they_aim) {
  bouncexy(*object, {.times = {50ms, 50ms}, .offsets_x = {10, 10}, .offsets_y = {-5, 0}});
  wait(100ms);
  EXPECT_EQ(object->position(), point(120, 95));

  // Starts from (120, 95), where the bounce ended. The arc spans two radii, 120 + 80 = 200, and
  // rises 40 * 0.5 = 20, to y 75 at half time.
  arc_transition(*object, {.radius = 40, .flatten_by = 0.5, .callback = note("landed")});
  wait(500ms);
  EXPECT_NEAR(object->y, 75, 1e-6);
  wait(500ms);
  EXPECT_NEAR(object->x, 200, 1e-6);
  EXPECT_NEAR(object->y, 95, 1e-6);
  EXPECT_EQ(calls, "landed");
}

}  // namespace
}  // namespace zumbelo
