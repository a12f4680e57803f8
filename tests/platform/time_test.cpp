/*
 * Covers what happens from frame to frame: timers, tweens, listeners, the errors thrown in
 * callbacks, and the pacer that turns real time into steps. Most tests give callbacks to an
 * object, run the runtime for a stretch of time at 60 frames a second, and compare what was called
 * and in which frame. Some of these callbacks destroy, cancel, clear or throw while they are being
 * called. The pacer is tested by itself, with made-up times between frames.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/device/journal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/weak_ref.hpp"
#include "platform/time/event_bus.hpp"
#include "platform/time/listener_list.hpp"
#include "platform/window/frame_pacer.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;

struct game_time : testing::Test, test_runtime {
  ref<group> object = platform.stage().add_group();
  std::vector<std::int64_t> frames;
  std::function<void()> note_frame = [this] { frames.push_back(platform.frame()); };
};

TEST_F(game_time, timers_fire_in_the_frame_that_reaches_their_delay_and_keep_their_rhythm) {
  object->after(500ms, note_frame);
  object->after(0ms, [&] { object->after(0ms, note_frame); });
  object->every(125ms, note_frame, 3);
  run_for(platform, 2s);
  // A timer set inside a callback waits for the next frame, hence 2. 125 ms is 7.5 frames, so the
  // repeats are due at 7.5, 15 and 22.5 and fire at 8, 15 and 23; counting anew from each firing
  // would give 8, 16 and 24. 500 ms is frame 30.
  EXPECT_THAT(frames, ElementsAre(2, 8, 15, 23, 30));
}

TEST_F(game_time, timers_can_be_paused_retimed_replaced_and_cancelled_by_tag) {
  const handle paused = object->after(100ms, note_frame);
  paused.pause();
  set_timer_delay(object->after(10s, note_frame), 50ms);
  object->after(100ms, note_frame).tagged("reminder");
  object->cancel_tagged("reminder");
  object->timer = object->after(100ms, note_frame);
  object->timer = object->after(200ms, note_frame);
  run_for(platform, 1s);
  paused.resume();
  run_for(platform, 1s);
  // 50 ms is frame 3 and 200 ms frame 12. Assigning to object->timer cancels the timer it held, or
  // 6 would appear as well. The paused one keeps its whole 100 ms, 6 frames, and fires that long
  // after the resume at 60.
  EXPECT_THAT(frames, ElementsAre(3, 12, 66));
}

TEST_F(game_time, a_tween_reads_its_start_when_its_delay_ends) {
  object->tween_to({.time = 200ms, .delay = 100ms, .x = 100, .on_complete = note_frame});
  object->x = 50;
  run_for(platform, 200ms);
  // Halfway through the 200 ms, counted from the 50 that was set after the call: 50 + (100 - 50) /
  // 2.
  EXPECT_NEAR(object->x, 75, 1e-6);
  run_for(platform, 1s);
  EXPECT_EQ(object->x, 100);
  EXPECT_THAT(frames, ElementsAre(18));
}

TEST_F(game_time, a_looping_tween_goes_there_and_back_from_the_same_start) {
  object->tween_to(
      {.time = 1s, .scale = 2, .ease = easing::continuous_loop, .iterations = forever});
  // One round of 1 s holds the way there and back, so the scale is 2 at each half second and 1 at
  // each full one.
  run_for(platform, 10'500ms);
  EXPECT_NEAR(object->scale_y, 2, 1e-6);
  run_for(platform, 500ms);
  EXPECT_NEAR(object->scale_x, 1, 1e-6);
}

TEST_F(game_time, an_object_may_be_destroyed_inside_its_own_timer_tween_and_listener) {
  using starter = std::function<void(group&, std::function<void()>)>;
  const starter ways[]{
      [](group& own, auto call) { own.every(0ms, std::move(call)); },
      [](group& own, auto call) { own.tween_to({.time = 0ms, .on_complete = std::move(call)}); },
      [](group& own, auto call) { own.tween_to({.x = 9, .on_start = std::move(call)}); },
      [](group& own, auto call) { own.each_frame(std::move(call)); },
  };
  for (const starter& start : ways) {
    std::weak_ptr<group> parent = platform.stage().add_group();
    group* child = parent.lock()->add_group().get();
    int calls = 0;
    start(*child, [&] {
      ++calls;
      // The lines after this still use child, so the runtime has to keep it until the callback
      // returns. The timer set on the destroyed object must never fire, which is why calls stays
      // 1.
      child->parent()->destroy();
      child->x = 1;
      child->after(0ms, [&] { ++calls; });
    });
    run_for(platform, 1s);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(parent.expired());
  }
}

// Its holder learns at once that the object has gone, though something else still keeps it.
TEST_F(game_time, a_weak_ref_goes_stale_when_its_object_is_destroyed) {
  const weak_ref<group> held = object;
  EXPECT_EQ(held.lock(), object);
  object->destroy();
  EXPECT_TRUE(held.is_stale());
  EXPECT_EQ(held.lock(), nullptr);
  EXPECT_TRUE(weak_ref<group>().is_stale());
}

// A listener changes the list that it is heard from: the one added meanwhile waits for the next
// call, the one cancelled meanwhile hears no more, and the one that clears the list ends the call.
TEST_F(game_time, a_listener_list_may_change_while_it_is_notified) {
  listener_list<int> heard_by;
  std::vector<std::string> heard;
  handle second;
  heard_by.add(*object, [&](int call) {
    heard.push_back("first " + std::to_string(call));
    second.cancel();
    heard_by.add(*object, [&](int late) { heard.push_back("added " + std::to_string(late)); });
  });
  second =
      heard_by.add(*object, [&](int call) { heard.push_back("second " + std::to_string(call)); });
  heard_by.add(*object, [&](int call) {
    heard.push_back("third " + std::to_string(call));
    if (call == 3) heard_by.clear();
  });
  heard_by.add(*object, [&](int call) { heard.push_back("fourth " + std::to_string(call)); });
  // The listener added in call 1 is first heard in call 2. Call 3 ends at the third listener, so
  // neither the fourth nor the added ones hear it.
  for (const int call : {1, 2, 3}) heard_by.notify(platform, call);
  EXPECT_THAT(heard, ElementsAre("first 1", "third 1", "fourth 1", "first 2", "third 2", "fourth 2",
                                 "added 2", "first 3", "third 3"));
  EXPECT_TRUE(heard_by.empty());
}

TEST_F(game_time, an_error_in_one_callback_spares_the_others_and_ends_the_game_only_unhandled) {
  const auto fail = [] { throw std::runtime_error("flat tyre"); };
  const handle handler = object->listen<unhandled_error_event>([](const auto&) { return true; });
  object->after(0ms, fail);
  object->after(0ms, note_frame);
  platform.step();
  EXPECT_THAT(frames, ElementsAre(1));
  EXPECT_EQ(platform.journal().take().at(0).at("message"), "flat tyre");
  EXPECT_FALSE(platform.exit_code());

  handler.cancel();
  object->after(0ms, fail);
  platform.step();
  EXPECT_EQ(platform.exit_code(), 1);
}

TEST(frame_pacer, the_game_runs_at_one_speed_on_every_display) {
  for (const int hertz : {30, 60, 144}) {
    frame_pacer pacer;
    int steps = 0;
    for (int i = 0; i < 10 * hertz; ++i) {
      const milliseconds jitter{i % 2 == 0 ? -1 : 1};
      // At 60 Hz the gaps are about 15.7 and 17.7 ms, and each must give one step, not none and
      // then two. The jitter cancels out in pairs, so ten seconds make 600 steps at each rate.
      const int due = pacer.steps_after(milliseconds(1000.0 / hertz) + jitter);
      if (hertz == 60) {
        ASSERT_EQ(due, 1);
      }
      steps += due;
    }
    EXPECT_EQ(steps, 600) << hertz;
  }
}

TEST(frame_pacer, a_stall_is_not_caught_up) {
  frame_pacer pacer;
  // 3 s would be 180 steps. Only 4 are given and the rest is dropped, as the next gap of normal
  // length gives 1.
  EXPECT_EQ(pacer.steps_after(3s), 4);
  EXPECT_EQ(pacer.steps_after(frame_time), 1);
}

}  // namespace
}  // namespace zumbelo
