/*
 * Runs 40 seeded sessions of random touches on the empty track and checks what must hold in
 * whatever order they come: a continue is paid for once, and no touch blocker outlasts the
 * fingers. One game serves all the seeds, so coins and continues are set anew for each, and a seed
 * repeats its own choices because it has its own random source.
 */
#include "interface/interface_game.hpp"
#include "interface/touch_blocker.hpp"
#include "platform/input/input.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

/// One random act of three fingers, mostly on a button, or the back key.
void fumble(interface_game& test, random_source& random) {
  auto buttons = test.tree();
  std::erase_if(buttons, [](const screen_node& node) {
    return node.image.find("ui/button_") == std::string::npos;
  });
  const point anywhere{random.between(0, 480), random.between(0, 320)};
  const point at =
      buttons.empty() || random.between(0, 3) == 0 ? anywhere : random.pick(buttons).centre();
  const int finger = random.between(1, 3);
  // 0 is the back key, 1 lifts a finger that may not be down, 2 to 8 tap, and 9 leaves the finger
  // on the screen for later acts to meet.
  const int act = random.between(0, 9);

  if (act == 0) test.press_back();
  if (act >= 2) test.touch(touch_phase::began, at, finger);
  if (act >= 1 && act < 9) test.touch(touch_phase::ended, at, finger);
  test.wait(1ms * random.between(0, 150));
}

TEST(wild_fingers, never_pay_twice_nor_leave_touches_blocked) {
  interface_game test;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    random_source random(seed);
    test.stats().coins = 1000;
    test.continues = 0;
    test.enter_track(1, seed % 12 + 1);
    test.platform().input().set_multitouch(true);
    // Seeds divisible by three get the continue popup, those with remainder 1 the completed level,
    // and the rest the bare race.
    const bool failed = seed % 3 == 0;
    if (failed) test.ui().new_continue_popup();
    if (seed % 3 == 1) test.ui().new_level_completed_popup();

    for (int i = 0; i < 60 && test.scene() == "track"; ++i) fumble(test, random);
    EXPECT_LE(test.continues, failed ? 1 : 0);
    EXPECT_EQ(test.stats().coins, 1000 - 20 * test.continues);

    // Lifts what the random acts have left down, since a held finger could keep its touch alive.
    for (int finger = 1; finger <= 3; ++finger) test.touch(touch_phase::ended, {}, finger);
    test.wait(5s);
    if (test.scene() != "track") continue;
    EXPECT_FALSE(test.ui().blocker().is_blocking());
    // Stopping and resuming each call the callback once, so an odd count means that the race
    // stands paused.
    EXPECT_EQ(test.pauses % 2 == 1, test.shows("GAME PAUSED"));
  }
}

}  // namespace
}  // namespace zumbelo
