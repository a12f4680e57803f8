/*
 * Drives scene changes frame by frame and compares the log of phases that the scenes write. Two
 * scenes, a and b, append their name and phase to one shared list; the fixture defines both, goes
 * to a and clears the list, so that a test sees only the notes of its own changes. The tests
 * advance the runtime, check the order of the notes, and tap to learn when touches get through.
 */
#include <gmock/gmock.h>

#include "platform/display/figures.hpp"
#include "platform/input/input.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "support/test_runtime.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;

/// Notes its phases, and removes itself when it has left.
class noting_scene : public scene {
 public:
  noting_scene(runtime& owner, std::string name, std::vector<std::string>& notes)
      : scene(owner), name_(std::move(name)), notes_(notes) {}

  void create() override {
    note("create");
    add_rectangle({100, 100})->on_touch([this](const touch_event& event) {
      if (event.phase == touch_phase::began) note("touched");
      return true;
    });
  }
  void show(scene_phase phase) override {
    note(phase == scene_phase::will ? "will show" : "did show");
  }
  void hide(scene_phase phase) override {
    note(phase == scene_phase::will ? "will hide" : "did hide");
    // Once removed, the scene is built again by the next change to it, with a new create().
    if (phase == scene_phase::did) platform.scenes().remove(name_);
  }

 private:
  void on_destroy() override { note("destroy"); }
  void note(const std::string& phase) { notes_.push_back(name_ + " " + phase); }

  std::string name_;
  std::vector<std::string>& notes_;
};

struct notebook {
  std::vector<std::string> notes;
};

// The notes come before the runtime among the bases, so they are destroyed after it, and a scene
// that goes with the runtime can still write its last note.
struct scene_changes : testing::Test, notebook, test_runtime {
  scene_changes() {
    for (const char* name : {"a", "b"}) {
      scenes.define(name,
                    [=, this] { return std::make_shared<noting_scene>(platform, name, notes); });
    }
    scenes.go_to("a");
    platform.step();
    notes.clear();
  }

  void tap() {
    platform.input().post_touch(touch_phase::began, {});
    platform.input().post_touch(touch_phase::ended, {});
    platform.step();
  }

  scene_manager& scenes = platform.scenes();
};

TEST_F(scene_changes, keep_their_order_and_allow_no_touch_or_second_change_meanwhile) {
  ASSERT_TRUE(scenes.go_to("b", scene_effect::cross_fade, 300ms));
  // 250 ms and the frame of the tap, about 17 ms, stay below the fade's 300 ms; the next 50 ms
  // carry it past its end.
  run_for(platform, 250ms);
  tap();
  EXPECT_FALSE(scenes.go_to("a"));
  EXPECT_THAT(notes, ElementsAre("a will hide", "b create", "b will show"));

  notes.clear();
  run_for(platform, 50ms);
  tap();
  EXPECT_THAT(notes, ElementsAre("a did hide", "a destroy", "b did show", "b touched"));
  EXPECT_EQ(scenes.previous_name(), "a");
}

TEST_F(scene_changes, to_the_current_scene_build_it_anew) {
  scenes.go_to("a");
  platform.step();
  EXPECT_THAT(notes, ElementsAre("a will hide", "a did hide", "a destroy", "a create",
                                 "a will show", "a did show"));
}

}  // namespace
}  // namespace zumbelo
