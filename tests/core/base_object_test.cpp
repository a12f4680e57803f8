/*
 * Checks what a base_object owns, what ends with it, what a pause holds, and how its layers,
 * groups, tasks and sound are replaced. For each test the fixture puts a fresh observed_object on
 * the stage, which passes its hook calls on through destroying and pauses. The tests start tweens,
 * timers or sounds, let time pass with wait() and then compare the state.
 */
#include "core/base_object.hpp"

#include <gtest/gtest.h>

#include "core/widgets/loading_dots.hpp"
#include "platform/display/sprite.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

/// Tells the test when its hooks run.
class observed_object : public base_object {
 public:
  using base_object::base_object;

  std::function<void()> destroying;
  std::vector<bool> pauses;

 protected:
  void on_destroy() override {
    if (destroying) destroying();
  }
  void on_pause(bool paused) override { pauses.push_back(paused); }
};

struct base_object_test : testing::Test, test_context {
  ref<observed_object> object = platform.stage().add<observed_object>(game);
};

TEST_F(base_object_test, destroy_sees_the_object_whole_and_then_ends_all_it_owns) {
  const auto nested = object->add_item<observed_object>("nested", *object->add_layer("back"));
  const auto outside = object->add_item(platform.stage().add_group());
  const auto given_up = object->add_item("given_up", platform.stage().add_group());
  // Once forgotten, the group no longer counts as owned, so it must outlive the destroy() below.
  object->items.forget(*given_up);
  object->own_timer("late") = object->after(100ms, [] { FAIL(); });
  nested->timer = nested->after(100ms, [] { FAIL(); });
  const channel engine = object->play_sound(sound_id::moto_idle, {.loops = forever});
  ASSERT_TRUE(engine.is_playing());

  std::string order;
  // The owner's hook has to run first and still find its items in place. The second destroy() adds
  // nothing to the order, as the hooks run only once.
  object->destroying = [&] { order += object->items.contains("nested") ? "owner " : "broken "; };
  nested->destroying = [&] { order += "nested"; };
  object->destroy();
  object->destroy();
  wait(200ms);

  EXPECT_EQ(order, "owner nested");
  EXPECT_TRUE(outside->is_destroyed());
  EXPECT_FALSE(given_up->is_destroyed());
  EXPECT_FALSE(engine.is_active());
}

TEST_F(base_object_test, a_name_holds_one_task_and_cancelling_touches_no_other) {
  std::string fired;
  // The reference is held while another slot is added, and the last check finds that it still
  // names the same slot.
  slot& blink = object->own_timer("blink");
  slot& dropped = object->own_timer("dropped");
  blink = object->after(50ms, [&] { fired += "old "; });
  // Assigning to a filled slot cancels the task in it, so "old " is not heard.
  object->own_timer("blink") = object->after(50ms, [&] { fired += "new "; });
  dropped = object->after(50ms, [&] { fired += "dropped "; });
  object->transition = object->tween_to({.time = 50ms, .x = 10});
  dropped.cancel();
  wait(100ms);

  EXPECT_EQ(fired, "new ");
  EXPECT_EQ(object->x, 10);
  EXPECT_EQ(&object->own_timer("blink"), &blink);
}

TEST_F(base_object_test, pause_holds_everything_registered_until_one_resume) {
  const auto layer = object->add_layer("world");
  const auto nested = object->add_item<base_object>("nested", *layer);
  const auto exempt = object->add_item<base_object>("exempt", *layer);
  object->items.ignore_pause(*exempt);
  const auto spinner =
      object->add_item(new_loading_dots(game, *layer))->items.find<sprite>("sprite");
  // Each tween adds 10, so the sum of three x values reads 0 while held and 30 after the resume.
  const tween slide{.time = 100ms, .x = 10};
  object->own_transition("slide") = object->tween_to(slide);
  for (display_object* moved : std::array<display_object*, 3>{&*layer, &*nested, &*exempt}) {
    moved->transition = moved->tween_to(slide);
  }
  object->play_sound(sound_id::moto_idle, {.loops = forever});

  object->pause(true);
  object->pause(true);
  wait(200ms);
  EXPECT_EQ(object->x + layer->x + nested->x, 0);
  EXPECT_EQ(exempt->x, 10);
  EXPECT_FALSE(spinner->is_playing());
  EXPECT_TRUE(object->sound_channel.is_paused());

  object->pause(false);
  wait(200ms);
  EXPECT_EQ(object->x + layer->x + nested->x, 30);
  EXPECT_TRUE(spinner->is_playing());
  EXPECT_TRUE(object->sound_channel.is_playing());
  // The repeated pause(true) reached no hook, and one resume undid both.
  EXPECT_EQ(object->pauses, (std::vector{true, false}));
}

TEST_F(base_object_test, layers_and_groups_are_made_once) {
  const auto back = object->add_layer("back");
  EXPECT_EQ(object->add_layer("back"), nullptr);

  // There is no layer "sky" yet, so add_group() makes it as the newest child.
  const auto stars = object->add_group("stars", "sky");
  EXPECT_EQ(stars->parent(), object->children().back().get());
  // A known group stays where it is when the layer asked for is unknown, and that layer is not
  // made. Naming an existing layer moves the group there.
  EXPECT_EQ(object->add_group("stars", "nowhere")->parent(), object->layers.find("sky").get());
  EXPECT_EQ(object->add_group("stars", "back"), stars);
  EXPECT_EQ(stars->parent(), back.get());
  EXPECT_EQ(object->children().size(), 2U);
}

TEST_F(base_object_test, the_end_of_an_earlier_sound_leaves_the_next_one_alone) {
  bool completed = false;
  object->play_sound(sound_id::moto_idle, {.loops = forever}, [&] { completed = true; });
  object->fade_sound(100ms);
  EXPECT_TRUE(object->sound_fading());
  // Starts during the 100 ms fade, whose end must complete the first sound without stopping this
  // one.
  object->play_sound(sound_id::spray_loop, {.loops = forever});
  wait(200ms);

  EXPECT_TRUE(completed);
  EXPECT_FALSE(object->sound_fading());
  EXPECT_TRUE(object->sound_channel.is_playing());
}

}  // namespace
}  // namespace zumbelo
