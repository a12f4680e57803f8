/*
 * Plays a new player's way through the first island by touches: a reward, a car built in the
 * garage, then each level, driven by run_autopilot. press_when_shown paces the walk by waiting for
 * a picture before it touches it. Partway the game is destroyed and built anew on the same
 * installation, which tests that progress comes from the disk.
 */
#include "garage/garage_visit.hpp"
#include "levels/autopilot.hpp"

namespace zumbelo {
namespace {

class new_player : public garage_visit {
 public:
  using garage_visit::garage_visit;

  void press_when_shown(std::string_view name) {
    wait_until([&] { return shows(name); }, 20s);
    wait(1500ms);
    press(name);
    wait_for_scene();
  }

  void build_a_car() {
    press_when_shown("map_worlds/factory.png");
    press_when_shown("car2_normal.png");
    wait(5s);
    paint_stripe(16);
    go_to_room(wheel_step);
    buy(shelved("wheel_18.png"));
    put("wheel_18.png", shown_car().wheel(2)->local_to_content());
    go_to_room(sticker_step);
    put("sticker_4.png", on_car({-100, 20}));
    go_to_room(decoration_step);
    put("decoration_12.png", on_car({100, -30}));
    go_to_room(tank_step);
    press("button_next.png", 4s);
  }

  /// Drives the race that is starting to its end, and moves on from the result.
  void win(int level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    wait_for_scene();
    ASSERT_EQ(scene(), scene_names::game_racing);
    ASSERT_EQ(game().level_label(), fmt::format("1_{}", level));
    ASSERT_TRUE(run_autopilot(*this).finished);
    press_when_shown("button_forward.png");
  }

  /// The level list is open, or about to open.
  void win_levels(int first, int last) {
    // A failed ASSERT in win leaves only win, so the loop asks HasFailure itself in order to stop
    // at the first level that goes wrong.
    for (int level = first; level <= last && !testing::Test::HasFailure(); ++level) {
      press_when_shown(std::to_string(level));
      win(level);
    }
  }
};

TEST(a_new_player, wins_the_first_island_by_touches_alone) {
  constexpr std::string_view first_island = "map_worlds/1.png";
  const installation home;
  std::optional<new_player> child(std::in_place, home);
  child->press_when_shown("button_play.png");
  child->press_when_shown("daily_reward_tick.png");
  EXPECT_EQ(child->stats().coins, 30);
  child->build_a_car();
  child->press_when_shown(first_island);
  // The first race starts straight from the island, with no number to press.
  child->win(1);
  child->win_levels(2, 6);

  const stats_data before_restart = child->stats();
  // emplace destroys the old game before it builds the new one, so the stats compared next can
  // come only from `home`.
  child.emplace(home);
  EXPECT_EQ(child->stats(), before_restart);
  child->press_when_shown("button_play.png");
  child->press_when_shown(first_island);
  child->win_levels(7, levels_per_island);

  child->press_when_shown("ui/cup.png");
  child->press_when_shown("button_tick.png");
  child->wait(1s);
  // The prize leads straight into the next island's first race, with no level chosen.
  EXPECT_EQ(child->scene(), scene_names::game_racing);
  EXPECT_EQ(child->game().level_label(), "2_1");
  EXPECT_EQ(std::ranges::count(child->stats().islands[1].levels, level_state::done),
            levels_per_island);
  for (const char* part : {"wheel_18.png", "sticker_4.png", "decoration_12.png"}) {
    EXPECT_TRUE(child->shows(part)) << part;
  }
}

}  // namespace
}  // namespace zumbelo
