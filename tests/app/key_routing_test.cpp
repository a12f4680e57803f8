/*
 * Sends key events through route_key and observes three outcomes: whether the key was consumed,
 * which scene heard a back press, and what was announced to listeners. Two small scenes append
 * their names to one shared string, so its text gives both the count and the order of the presses
 * that arrived.
 */
#include "app/key_routing.hpp"
#include "services/modal_overlay.hpp"

#include <gtest/gtest.h>

#include "core/game_scene.hpp"
#include "core/keyboard_controll.hpp"
#include "platform/audio/mixer.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

class listening_scene : public game_scene {
 public:
  listening_scene(context& owner, std::string_view name, std::string& heard)
      : game_scene(owner, name), heard_(heard) {}

  void onBackButtonPressed() override { heard_ += name(); }

 private:
  void build() override { make_root(); }

  std::string& heard_;
};

/// The scene "a" is showing, and "b" can be reached.
struct two_scenes : test_context {
  explicit two_scenes(bool debug = false, bool simulator = false)
      : test_context({.debug = debug}, [&](auto& device) { device.simulator = simulator; }) {
    for (const char* name : {"a", "b"}) {
      platform.scenes().define(
          name, [this, name] { return std::make_shared<listening_scene>(game, name, heard); });
    }
    platform.scenes().go_to("a", game.effect_next, game.effect_time);
    // The opening transition has to be over, because a back press during one is consumed without
    // reaching a scene.
    wait(game.effect_time);
  }

  bool press(const char* key) { return route_key(game, {key, key_phase::down}); }

  std::string heard;
};

TEST(key_routing, back_is_always_consumed_and_reaches_only_a_scene_at_rest) {
  two_scenes test;
  EXPECT_TRUE(test.press("back"));
  EXPECT_TRUE(route_key(test.game, {"back", key_phase::up}));
  // One letter for two events: the release is consumed as well but adds nothing.
  EXPECT_EQ(test.heard, "a");

  test.platform.scenes().go_to("b", test.game.effect_next, test.game.effect_time);
  // Pressed in mid-transition here and under the loading screen below. Both presses are swallowed,
  // so the text stays at "a" until the last one adds "b".
  EXPECT_TRUE(test.press("back"));
  test.wait(test.game.effect_time);
  test.game.utils.show_loading(true);
  EXPECT_TRUE(test.press("back"));
  EXPECT_EQ(test.heard, "a");

  test.game.utils.show_loading(false);
  test.press("back");
  EXPECT_EQ(test.heard, "ab");
}

TEST(key_routing, a_debug_build_announces_keys_unless_a_modal_screen_has_them) {
  for (const bool debug : {false, true}) {
    two_scenes test(debug);
    std::string announced;
    scope listener(test.platform);
    listener.listen<keyboard_controll>([&](const auto& key) { announced += key.button; });
    EXPECT_FALSE(test.press("q"));
    EXPECT_FALSE(test.press("m"));

    open_overlay<modal_overlay>(test.game);
    // With the overlay open, the press is not consumed, not announced and not heard by the scene
    // behind it.
    EXPECT_FALSE(test.press("back"));
    EXPECT_EQ(announced, debug ? "qm" : "");
    EXPECT_EQ(test.heard, "");
  }
}

TEST(key_routing, on_the_simulator_esc_and_q_go_back_and_m_mutes) {
  two_scenes test(/*debug=*/true, /*simulator=*/true);
  test.press("q");
  EXPECT_TRUE(test.press("back"));
  EXPECT_EQ(test.heard, "aa");
  // The key toggles, so the first press brings the volume to 0 and the second brings it back to 1.
  for (const double volume : {0.0, 1.0}) {
    EXPECT_TRUE(test.press("m"));
    EXPECT_EQ(test.platform.audio().master_volume(), volume);
  }

  // On a device they are letters like any other.
  two_scenes device;
  EXPECT_FALSE(device.press("q"));
  EXPECT_FALSE(device.press("m"));
  EXPECT_EQ(device.heard, "");
  EXPECT_EQ(device.platform.audio().master_volume(), 1);
}

}  // namespace
}  // namespace zumbelo
