/*
 * Drives the garage's decoration room by touch and checks where each decoration ends up: on the
 * car and in the stored placements, or back on the shelf. The fixture opens the room with
 * everything free, and expect_all_in_order compares the stage with the stored list after a test
 * has moved things. The particle tests walk the same stage tree to see whether sparkles are drawn
 * inside a decoration, outside it or over the car. Drops are followed by animation, so a test must
 * wait before it looks at the result.
 */
#include "car/decoration.hpp"
#include "garage/garage_visit.hpp"
#include "platform/particles/particle_batch.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view crown = "decoration_2.png";
constexpr std::string_view hat = "decoration_3.png";
constexpr std::string_view beacon = "decoration_12.png";
constexpr int crown_id = 2;
constexpr int hat_id = 3;
// The number in an image name is not always the id: decoration_12.png has id 11 and
// decoration_14.png has id 13.
constexpr int beacon_id = 11;
constexpr int wings_id = 13;
constexpr int wheel_shop_step = 2;

// Descends into decorations as well, so one wrongly nested inside another is still found.
void collect(group& within, std::vector<decoration*>& found) {
  for (const auto& child : within.children()) {
    if (auto* const object = dynamic_cast<decoration*>(child.get())) found.push_back(object);
    if (child->as_group()) collect(*child->as_group(), found);
  }
}

struct decorations : testing::Test {
  decorations() {
    game.make_everything_free();
    game.open_garage(decoration_step);
  }

  /// Each exists once, those on the car are the stored ones, and the others stand in a row.
  void expect_all_in_order() {
    std::vector<decoration*> all;
    collect(game.platform().stage(), all);
    std::ranges::sort(all, {}, &decoration::id);
    ASSERT_EQ(all.size(), shelf_item_count);

    const placement_list stored = game.stored().decorations;
    std::vector<bounds> row;
    // The list is sorted by id, so the ids must run 1, 2, 3 and on; a doubled decoration that
    // hides a lost one breaks the run even when the total is right.
    for (int id = 1; decoration * object : all) {
      EXPECT_EQ(object->id, id++);
      const bool is_worn = object->parent() == game.shown_car().decorations.get();
      // The truth value serves as the expected count: 1 placement for a worn decoration, 0 for one
      // on the shelf.
      EXPECT_EQ(std::ranges::count(stored, object->id, &placement::id), is_worn) << object->id;
      if (is_worn) continue;
      EXPECT_NEAR(object->shadow->local_to_content().y, 300, 0.01) << object->id;
      // Shelf items may be scaled, so the gap is measured between their edges as drawn.
      row.push_back(bounds::around(object->position(), object->size * object->scale_x));
    }
    std::ranges::sort(row, {}, &bounds::left);
    // Neighbours stand 25 apart: a right edge at 100 calls for the next left edge at 125. Starting
    // at 1 leaves nothing to compare in a row of one or none.
    for (std::size_t i = 1; i < row.size(); ++i)
      EXPECT_NEAR(row[i].left - row[i - 1].right, 25, 0.01);
  }

  garage_visit game;
};

TEST_F(decorations, a_roof_decoration_snaps_to_its_mount_and_pushes_the_other_one_off) {
  game.put(crown, game.on_car({-90, 40}));
  const point mount = constants::decoration_coords(crown_id, 4)->at;
  // The crown was dropped at a height of 40, so matching the mount's height shows that it moved
  // there by itself.
  EXPECT_NEAR(game.stored().decorations.front().y, mount.y, 0.01);

  game.put(beacon, game.on_car({80, -20}));
  game.put(hat, game.on_car({0, -100}));
  // The crown gave way to the hat, while the beacon, which is worn elsewhere, stayed.
  EXPECT_EQ(ids_of(game.stored().decorations), (std::vector{beacon_id, hat_id}));
  expect_all_in_order();
}

TEST_F(decorations, a_near_miss_is_nudged_on_and_a_wide_one_goes_back) {
  const point foot = constants::decoration_points[beacon_id];
  // Stored positions are those of the decoration, while the car is tested at its foot, so the
  // foot's offset is taken off to aim the foot at (90, -45).
  game.put(beacon, game.on_car(point{90, -45} - foot));
  EXPECT_TRUE(game.stored().decorations.empty());
  expect_all_in_order();

  // Only 15 lower than the miss above, this drop is close enough to be moved onto the car.
  game.put(beacon, game.on_car(point{90, -30} - foot));
  ASSERT_EQ(game.stored().decorations.size(), 1);
  const placement stored = game.stored().decorations.front();
  EXPECT_TRUE(constants::is_on_car(4, point{stored.x, stored.y} + foot));
}

TEST_F(decorations, one_picked_up_off_its_middle_is_fixed_on_by_its_own_foot) {
  constexpr std::string_view wings = "decoration_14.png";
  const point foot = constants::decoration_points[wings_id];
  game.put(wings, game.on_car(point{-40, 0} - foot));
  ASSERT_EQ(game.stored().decorations.size(), 1);
  const placement worn = game.stored().decorations.front();

  // Held 20 above their middle, the wings hang 20 lower than the finger's own foot would.
  const point grip = point{worn.x, worn.y} + point{0, -20};
  // The finger stops where it would put a foot at height 55, but the grip leaves the wings' own
  // foot at 75 before any correction.
  game.drag(game.on_car(grip), game.on_car(point{-40, 55} - foot));
  game.wait(1s);
  ASSERT_EQ(game.stored().decorations.size(), 1);
  const placement moved = game.stored().decorations.front();
  EXPECT_TRUE(constants::is_on_car(4, point{moved.x, moved.y} + foot))
      << "stored at " << moved.x << ", " << moved.y;
}

TEST_F(decorations, one_that_is_moved_is_where_it_was_left_at_the_next_visit) {
  game.put(beacon, game.on_car({80, -20}));
  // The beacon is gripped 8 off its middle both ways. The finger moves by (-140, 30), which takes
  // the middle from (80, -20) to (-60, 10).
  game.drag(game.on_car({88, -12}), game.on_car({-52, 18}));
  game.wait(1s);
  game.open_garage(decoration_step);

  EXPECT_NEAR(game.find(beacon).centre().x, game.on_car({-60, 10}).x, 0.01);
  EXPECT_NEAR(game.find(beacon).centre().y, game.on_car({-60, 10}).y, 0.01);
  game.drag(game.find(beacon).centre(), garage_visit::open_air);
  game.wait(1s);
  EXPECT_TRUE(game.stored().decorations.empty());
  expect_all_in_order();
}

TEST_F(decorations, nothing_that_interrupts_a_drag_or_its_flight_loses_or_doubles_one) {
  const auto press_with_finger = [&](std::string_view button, int finger) {
    const point at = game.find(button).centre();
    game.touch(touch_phase::began, at, finger);
    game.touch(touch_phase::ended, at, finger);
  };
  // Each action gets the finger to use, because the one that drags the hat may still be down. The
  // key and the suspend need none.
  const std::pair<const char*, std::function<void(int)>> interruptions[]{
      {"another pull",
       [&](int finger) {
         game.drag({240, 280}, game.on_car(), 3, finger);
       }},
      {"the bin", [&](int finger) { press_with_finger("button_bin.png", finger); }},
      {"next", [&](int finger) { press_with_finger("button_next.png", finger); }},
      {"the back key", [&](int) { game.press_back(); }},
      {"a suspend",
       [&](int) {
         game.system(system_event_type::suspend);
         game.system(system_event_type::resume);
       }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    // -1 interrupts while the hat is still held; the other values count frames after its release,
    // during the flight.
    for (const int frames_after_drop : {-1, 0, 12, 20, 29}) {
      SCOPED_TRACE(fmt::format("{} after {} frames", name, frames_after_drop));
      // With the crown already worn, the hat's arrival also has to push one off, so two
      // decorations can be in motion at the interruption.
      game.put(crown, game.on_car());
      game.pull(hat, game.on_car());
      if (frames_after_drop < 0) interrupt(2);
      game.touch(touch_phase::ended, game.on_car());
      // The -1 of an early interruption must not become a negative wait.
      game.wait(frame_time * std::max(frames_after_drop, 0));
      if (frames_after_drop >= 0) interrupt(1);
      game.wait(3s);

      // An interruption may have led out of the garage, and the checks need its decoration room.
      if (game.scene() != scene_names::game_customization) game.open_garage();
      game.go_to_room(decoration_step);
      expect_all_in_order();
      // Emptying the car also gives the next of the 25 rounds a clean start, since they share one
      // game.
      game.press("button_bin.png");
      EXPECT_TRUE(game.stored().decorations.empty());
      expect_all_in_order();
    }
  }
}

/// How many batches of flying particles are drawn inside a decoration, and how many outside it.
struct particle_homes {
  int in_decoration = 0;
  int outside = 0;
};

particle_homes count_particle_homes(garage_visit& game) {
  particle_homes found;
  // Both flags are handed down, so a batch at any depth below a car or decoration counts as inside
  // it.
  const std::function<void(group&, bool, bool)> walk = [&](group& within, bool in_car,
                                                           bool in_decoration) {
    for (const auto& child : within.children()) {
      const bool is_car = in_car || dynamic_cast<car*>(child.get()) != nullptr;
      const bool is_decoration = in_decoration || dynamic_cast<decoration*>(child.get()) != nullptr;
      if (const auto* batch = dynamic_cast<particle_batch*>(child.get())) {
        // This fails for a batch inside a car even if it holds no particles; only the counts below
        // ask for some.
        EXPECT_FALSE(is_car) << "a batch of " << batch->type().images.front();
        if (!batch->particles().empty()) ++(is_decoration ? found.in_decoration : found.outside);
      }
      if (child->as_group()) walk(*child->as_group(), is_car, is_decoration);
    }
  };
  walk(game.platform().stage(), false, false);
  return found;
}

// Particles drawn inside the decoration would ride rigidly with the car instead of trailing.
TEST(decoration_particles, are_drawn_outside_the_car_in_the_garage_and_the_factory) {
  garage_visit game;
  // Written straight to the record before a scene is entered, so the scene builds its car with
  // both already on.
  game.record().decorations.add(crown_id, 0, 0);
  game.record().decorations.add(8, 0, 0);
  const auto expect_outside_the_car = [&](std::string_view where) {
    SCOPED_TRACE(where);
    game.wait(1s);
    // Two decorations are worn, so at least two batches are expected outside.
    EXPECT_GE(count_particle_homes(game).outside, 2);
  };
  game.enter(scene_names::game_factory);
  expect_outside_the_car("factory");
  game.open_garage();
  expect_outside_the_car("garage");
}

// Set down again after the wheel shop, the car must not cover the sparkles that trail behind it.
TEST(decoration_particles, are_drawn_over_the_car_after_it_has_hung_on_the_hooks) {
  garage_visit game;
  game.record().decorations.add(crown_id, 0, 0);
  // The visit begins in the wheel shop so that the car has been hung up before it is set down in
  // room 1.
  game.open_garage(wheel_shop_step);
  game.go_to_room(1);
  game.wait(1s);

  // Numbers the objects in the order of the walk, which is taken as drawing order: a higher number
  // lies on top.
  int drawn = 0;
  std::optional<int> car_at;
  std::optional<int> sparkles_at;
  const std::function<void(group&)> walk = [&](group& within) {
    for (const auto& child : within.children()) {
      ++drawn;
      if (dynamic_cast<car*>(child.get())) car_at = drawn;
      const auto* batch = dynamic_cast<particle_batch*>(child.get());
      if (batch && !batch->particles().empty()) sparkles_at = drawn;
      if (child->as_group()) walk(*child->as_group());
    }
  };
  walk(game.platform().stage());
  // Either may not have been found, and the comparison below reads both.
  ASSERT_TRUE(car_at && sparkles_at);
  EXPECT_GT(*sparkles_at, *car_at);
}

// The shelf is the first to give off sparkles when the car wears none, and the studio's shelf goes
// on giving them off while another room is shown, so each place must draw them where it needs.
TEST_F(decorations, particles_follow_a_decoration_between_the_shelf_and_the_car) {
  game.wait(1s);
  EXPECT_EQ(count_particle_homes(game).outside, 0) << "on the shelf";
  EXPECT_GE(count_particle_homes(game).in_decoration, 1) << "on the shelf";

  game.put(crown, game.on_car({-90, 40}));
  ASSERT_EQ(ids_of(game.stored().decorations), (std::vector{crown_id}));
  EXPECT_GE(count_particle_homes(game).outside, 1) << "on the car";

  // The crown snapped to its mount when dropped at (-90, 40), so it has to be picked up at the
  // mount.
  game.drag(game.on_car(constants::decoration_coords(crown_id, 4)->at), garage_visit::open_air);
  game.wait(1s);
  EXPECT_TRUE(game.stored().decorations.empty());
  // The batch must have moved back inside the crown; one left outside would still be counted here.
  EXPECT_EQ(count_particle_homes(game).outside, 0) << "back on the shelf";
  EXPECT_GE(count_particle_homes(game).in_decoration, 1) << "back on the shelf";
}

}  // namespace
}  // namespace zumbelo
