/*
 * Invents the input of a random player, as text commands. When its queue is empty, `next_command`
 * draws a habit by weight, and the habit queues a whole gesture, which is then handed out one
 * command per call. Habits may call each other, so that a key press or a second finger can land in
 * the middle of a drag. `resting_` remembers which extra fingers are down and where, so that they
 * can be moved or lifted later.
 */
#include "monkey/monkey.hpp"

#include <algorithm>

#include "core/scene_names.hpp"
#include "platform/device/alerts.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

// The main gestures own this finger; the ones up to `last_finger` are for `move_one_finger`.
constexpr int gesture_finger = 1;
constexpr int last_finger = 4;

}  // namespace

std::string monkey::next_command(driver& game) {
  struct habit {
    void (monkey::*plan)(driver&);
    int weight;
  };
  // The weights add up to 1000, the range of the draw below. A change to one has to be made up for
  // in another, or some draws match no habit or some habits come up less often than their weight
  // says.
  static constexpr habit habits[]{{&monkey::tap, 330},        {&monkey::drum, 60},
                                  {&monkey::drag, 190},       {&monkey::move_one_finger, 80},
                                  {&monkey::drive, 60},       {&monkey::pause, 220},
                                  {&monkey::press_back, 30},  {&monkey::put_device_away, 15},
                                  {&monkey::change_clock, 7}, {&monkey::wander_off, 8}};

  // An open alert is answered first; what is left of a planned gesture stays queued until it is
  // gone.
  if (const alert* open = game.platform().alerts().current()) {
    return fmt::format("answer {}", random_.between(1, static_cast<int>(open->buttons.size())));
  }
  // Some habits plan nothing in the wrong scene, so the draw is repeated until there is a command.
  while (planned_.empty()) {
    int drawn = random_.between(1, 1000);
    for (const habit& each : habits) {
      // A draw of 350 leaves 20 after `tap` and -40 after `drum`, so it drums.
      drawn -= each.weight;
      if (drawn > 0) continue;
      (this->*each.plan)(game);
      break;
    }
  }
  std::string command = std::move(planned_.front());
  planned_.pop_front();
  return command;
}

// Forgets the plan and brings the game back to rest. It may have been cut off between suspend and
// resume or with fingers down, so it resumes and cancels every finger, whether down or not.
std::vector<std::string> monkey::let_go() {
  planned_.clear();
  resting_.clear();
  std::vector<std::string> commands{"system resume"};
  for (int finger = 1; finger <= last_finger; ++finger) {
    commands.push_back(fmt::format("touch cancel 0 0 {}", finger));
  }
  return commands;
}

void monkey::tap(driver& game) {
  const point at = pick_spot(game);
  planned_.push_back(fmt::format("tap {:.1f} {:.1f}", at.x, at.y));
}

void monkey::drum(driver& game) {
  tap(game);
  for (int i = random_.between(1, 5); i > 0; --i) {
    plan_wait(0, 250);
    // The queue was empty before `tap`, so its front is that tap, and the same spot is hit two to
    // six times in all.
    planned_.push_back(planned_.front());
  }
}

// Often from a shelf up to the car, and now and then with something else in the middle of it.
void monkey::drag(driver& game) {
  const point from = pick_spot(game);
  const point near_centre{random_.between(130, 350), random_.between(50, 200)};
  const point to = random_.coin_toss() ? near_centre : anywhere(game);
  const int moves = random_.between(1, 6);

  plan_touch("down", from, gesture_finger);
  for (int i = 1; i <= moves; ++i) {
    // Equal steps along a straight line: with four moves the first goes a quarter of the way and
    // the last reaches `to`.
    plan_touch("move", from + (to - from) * (1.0 * i / moves), gesture_finger);
    // In 90 steps, about one presses back, one puts the device away and five use another finger.
    // Their commands queue up between this move and the next.
    const int mischief = random_.between(1, 90);
    if (mischief == 1) press_back(game);
    if (mischief == 2) put_device_away(game);
    if (mischief > 85) move_one_finger(game);
  }
  plan_touch(random_.between(1, 10) == 1 ? "cancel" : "up", to, gesture_finger);
}

void monkey::move_one_finger(driver& game) {
  // A resting finger keeps others out where there is no multitouch, so none rests for long.
  if (!resting_.empty() && random_.between(1, 4) > 1) {
    // Taking the whole entry out keeps its key and place at hand for the "up", which has to name
    // the finger and where it was.
    const auto lifted = resting_.extract(resting_.begin());
    return plan_touch("up", lifted.mapped(), lifted.key());
  }
  const int finger = random_.between(gesture_finger + 1, last_finger);
  const point at = pick_spot(game);
  // A finger that is already down can only move; a new one has to go down first.
  plan_touch(resting_.contains(finger) ? "move" : "down", at, finger);
  resting_[finger] = at;
}

void monkey::drive(driver& game) {
  // Outside a race nothing is planned, and `next_command` draws again.
  if (game.scene() != scene_names::game_racing) return;
  plan_touch("down", {400, 150}, gesture_finger);
  for (int i = random_.between(1, 6); i > 0; --i) {
    plan_wait(300, 3000);
    if (random_.coin_toss()) move_one_finger(game);
  }
  plan_touch("up", {400, 150}, gesture_finger);
}

void monkey::pause(driver& game) {
  // Gives a resting finger the chance to lift before the wait, which one time in ten may last up
  // to four seconds instead of 0.7.
  if (!resting_.empty()) move_one_finger(game);
  plan_wait(0, random_.between(1, 10) == 1 ? 4000 : 700);
}

void monkey::press_back(driver&) {
  planned_.insert(planned_.end(), {"key back down", "key back up"});
}

void monkey::put_device_away(driver&) {
  planned_.insert(planned_.end(), {"system suspend", "system resume"});
}

void monkey::change_clock(driver& game) {
  constexpr std::int64_t day = 86'400;
  constexpr std::array<std::int64_t, 6> jumps{-400 * day, -day, 700, 3'700, day, 400 * day};
  const std::int64_t then = game.platform().clock().now() + random_.pick(jumps);
  // Jumping back 400 days from a clock that stands at day 10 would go below zero, so it stops at
  // 0.
  planned_.push_back(fmt::format("clock {}", std::max<std::int64_t>(then, 0)));
}

// By touches alone, it would take ages to get to the far islands.
void monkey::wander_off(driver& game) {
  // A scene named twice is twice as likely: two in five for the race, two for customization and
  // one for the factory.
  constexpr std::array scenes{scene_names::game_racing, scene_names::game_racing,
                              scene_names::game_customization, scene_names::game_customization,
                              scene_names::game_factory};
  // Starts from a settled map only, so a change of scene that is under way is not cut across.
  if (game.platform().scenes().is_changing() || game.scene() != scene_names::game_map) return;
  const std::string_view scene = random_.pick(scenes);
  const int island = random_.between(1, island_count);
  planned_.push_back(
      fmt::format("scene {} {} {}", scene, island, random_.between(1, levels_per_island)));
}

point monkey::pick_spot(driver& game) {
  const bounds screen = game.platform().screen().actual();
  // One draw decides how choosy the touch is: 1 and 2 accept only buttons and arrows, 3 to 8
  // anything whose centre is on the screen, 9 and 10 any point at all. When nothing suits, it is
  // any point too.
  const int interest = random_.between(1, 10);
  auto nodes = game.tree();
  std::erase_if(nodes, [&](const screen_node& node) {
    const bool is_button =
        node.image.find("button") != node.image.npos || node.image.find("arrow") != node.image.npos;
    return !screen.contains(node.centre()) || (interest <= 2 && !is_button);
  });
  if (nodes.empty() || interest > 8) return anywhere(game);
  // The later a thing is drawn, the likelier it is in plain view.
  const int last = static_cast<int>(nodes.size()) - 1;
  // The larger of two draws favours the end of the list: of four nodes the last comes up 7 times
  // in 16, the first once.
  return nodes[std::max(random_.between(0, last), random_.between(0, last))].centre();
}

point monkey::anywhere(driver& game) {
  const bounds screen = game.platform().screen().actual();
  const double x = screen.left + random_.fraction() * screen.width();
  return {x, screen.top + random_.fraction() * screen.height()};
}

void monkey::plan_touch(std::string_view phase, point at, int finger) {
  planned_.push_back(fmt::format("touch {} {:.1f} {:.1f} {}", phase, at.x, at.y, finger));
}

void monkey::plan_wait(int shortest_ms, int longest_ms) {
  planned_.push_back(fmt::format("wait {}", random_.between(shortest_ms, longest_ms)));
}

}  // namespace zumbelo
