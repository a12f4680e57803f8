/*
 * Works cars through their paint, outfit, face and rig, and checks what they save, show and play.
 * Most of the painting and outfit tests change car 1 and compare views of it: the live record in
 * memory, the progress read back from disk, and a second car built afresh. Time moves only through
 * stepped frames, so faces, particles and jumps come about frame by frame.
 */
#include "car/car.hpp"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/device/file_writer.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/figures.hpp"
#include "platform/input/input.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/renderer.hpp"
#include "support/process_memory.hpp"
#include "support/test_context.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct a_car : testing::Test, test_context {
  explicit a_car(bool writes_behind = false)
      : test_context({}, [=](runtime_options& device) { device.write_behind = writes_behind; }) {}

  ref<car> make(car_options options = {}) {
    auto made = new_car(game, platform.stage(), std::move(options));
    if (!made->rig) made->set_position({240, 260});
    return made;
  }

  // Reads through a new store, so it shows what has reached the disk and not what is merely in
  // memory.
  car_progress stored() {
    progress_store fresh(documents.path());
    fresh.load();
    return fresh.data.cars[1];
  }

  std::vector<std::string> pictures() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(documents.path())) {
      // The check for a regular file matters: two tests put a directory under a picture's name to
      // block a write, and it must not be counted.
      if (entry.is_regular_file() && entry.path().extension() == ".png") {
        names.push_back(entry.path().filename());
      }
    }
    return names;
  }

  std::vector<std::string> sounds() {
    std::vector<std::string> files;
    // Taking empties the journal, so a second call lists only what has played since the first.
    for (const auto& entry : take_journal(platform, "sound")) files.push_back(entry["file"]);
    return files;
  }

  // The car needs a snapshot by now, so the tests call reset_snapshot or coat_of before this.
  static void paint_over(car& painted, color fill) {
    painted.paint.snapshot->pending().add_rectangle({400, 200}, fill);
    painted.paint.snapshot->invalidate();
  }

  static color coat_of(car& painted) {
    // Rebuilds the snapshot from the saved picture, so paint that was not saved is lost by asking.
    painted.paint.reset_snapshot();
    return painted.paint.snapshot->color_at({});
  }

  void touch(point at) {
    platform.input().post_touch(touch_phase::began, at);
    platform.input().post_touch(touch_phase::ended, at);
    platform.step();
  }

  // A live reference to the car that make builds by default: a change here is seen by the next car
  // made, without a save.
  car_progress& record = game.stats.data.cars[1];
  const color green{0, 1, 0};
  const color own_tint = constants::colors[16].fill();
};

TEST_F(a_car, keeps_one_picture_whose_number_wraps_and_takes_its_eyelids_from_the_paint) {
  record.snapshot = 999;
  const auto painted = make();
  EXPECT_EQ(coat_of(*painted), own_tint) << "a missing picture shows the plain tint";
  paint_over(*painted, green);
  // Two saves take the number from 999 to 1, so it wraps on the way, and the first of the two
  // pictures is removed.
  ASSERT_TRUE(painted->paint.save_snapshot());
  ASSERT_TRUE(painted->paint.save_snapshot());

  EXPECT_THAT(pictures(), ElementsAre("car_snapshot_1_1.png"));
  EXPECT_EQ(stored().snapshot, 1);
  EXPECT_THAT(*stored().eye_tint, ElementsAre(0, 255, 0));
  EXPECT_EQ(coat_of(*make()), green);
}

TEST_F(a_car, keeps_its_old_painting_when_the_new_one_cannot_be_written) {
  const auto painted = make();
  painted->paint.reset_snapshot();
  paint_over(*painted, green);
  painted->paint.save_snapshot();
  const car_progress before = stored();

  // A directory under the next picture's name makes writing that file fail.
  std::filesystem::create_directory(documents / "car_snapshot_1_2.png");
  paint_over(*painted, black);
  EXPECT_FALSE(painted->paint.save_snapshot());
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(coat_of(*make()), green);
}

struct a_car_with_a_writer : a_car {
  a_car_with_a_writer() : a_car(true) {}
};

TEST_F(a_car_with_a_writer, takes_back_a_painting_that_could_not_be_written_after_all) {
  const auto painted = make();
  painted->paint.reset_snapshot();
  paint_over(*painted, green);
  ASSERT_TRUE(painted->paint.save_snapshot());
  // The save returns once the picture is on its way, so the state to compare with is read only
  // after the writer is done.
  platform.writer().finish();
  const car_progress before = stored();
  ASSERT_EQ(before.snapshot, 1);

  bool heard = false;
  painted->listen<paint_lost_event>(
      [&](const paint_lost_event& lost) { heard = lost.car_id == 1; });
  std::filesystem::create_directory(documents / "car_snapshot_1_2.png");
  paint_over(*painted, black);
  EXPECT_TRUE(painted->paint.save_snapshot()) << "it is on its way";
  platform.writer().finish();

  EXPECT_TRUE(heard);
  // The failure comes after the save has reported success, so memory and disk both have to be back
  // at the earlier painting.
  EXPECT_EQ(record, before);
  EXPECT_EQ(stored(), before);
  EXPECT_THAT(pictures(), ElementsAre("car_snapshot_1_1.png")) << "the old picture stays";
  EXPECT_EQ(coat_of(*make()), green);
}

TEST_F(a_car, is_never_saved_blank_after_a_reset_or_from_a_damaged_picture) {
  record.snapshot = 4;
  // The file has a PNG signature but no picture data, so it exists and looks right until it is
  // decoded.
  platform.files().write("car_snapshot_1_4.png", "\x89PNG\r\n\x1a\n and then nothing");
  const auto painted = make();
  painted->paint.reset_snapshot();
  paint_over(*painted, green);
  // Throws the green away; the save after it must still leave a car that shows its plain tint.
  painted->paint.reset_snapshot();
  painted->paint.save_snapshot();
  EXPECT_EQ(coat_of(*make()), own_tint);
}

TEST_F(a_car, keeps_within_its_memory_whatever_the_size_of_its_painting) {
  record.snapshot = 4;
  const extent largest = make()->parts().size * 2;
  // Drawing the first time starts OpenGL, which takes memory of its own.
  platform.renderer().read_screen();
  const pixel_size own{static_cast<int>(std::ceil(largest.width)),
                       static_cast<int>(std::ceil(largest.height))};
  for (const pixel_size size : {own, pixel_size{largest_picture_px, largest_picture_px}}) {
    platform.files().write("car_snapshot_1_4.png",
                           encode_picture(pixel_buffer(size), picture_format::png).value());
    peak_megabytes();
    const double before = resident_megabytes();
    const auto painted = make();
    platform.renderer().read_screen();
    EXPECT_LT(peak_megabytes() - before, 40) << size.width;
    const auto& coat = dynamic_cast<const image&>(*painted->tint->children().front());
    // Checks both directions: a picture of the car's own size becomes the coat, and one of the
    // largest size does not.
    EXPECT_EQ(coat.path() == "car_snapshot_1_4.png", size == own) << size.width;
    painted->destroy();
    platform.step();
  }
}

TEST_F(a_car, hands_over_the_very_sticker_that_is_touched_and_only_in_the_sticker_room) {
  int room = 0;
  const auto dressed = make({.customizating = true, .garage_step = [&] { return room; }});
  dressed->outfit.add_sticker({-20, 10}, 4);
  dressed->outfit.add_sticker({-20, 10}, 5);
  dressed->outfit.add_sticker({-20, 10}, 4);
  // The car only reports the touch; the listener takes the sticker out of the outfit and off the
  // screen.
  dressed->listen<touched_sticker>([&](const touched_sticker& event) {
    dressed->outfit.remove_sticker(event.sticker);
    event.target->destroy();
  });

  const point at = dressed->stickers->local_to_content({-20, 10});
  touch(at);
  EXPECT_EQ(stored().stickers.size(), 3);
  room = sticker_step;
  touch(at);
  EXPECT_EQ(stored().stickers.size(), 2);
  // Three stickers lie on one spot, and the last, a 4, is on top. Taking that very one leaves 4
  // and 5; removing the first match by id would leave 5 and 4, and the last would be a 4.
  EXPECT_EQ(stored().stickers.back().id, 5);
}

TEST_F(a_car, wears_one_roof_decoration_at_a_time) {
  const auto dressed = make({.customizating = true});
  std::vector<int> pushed_off;
  dressed->listen<touched_decoration>([&](const touched_decoration& event) {
    EXPECT_TRUE(event.force_off);
    // The outfit asks for the removal through the event, and the listener has to carry it out.
    dressed->outfit.remove_decoration(event.decoration);
    pushed_off.push_back(event.target->id);
  });
  for (const int id : {3, 5, 9, 6, 8}) {
    dressed->outfit.add_decoration({}, new_decoration(game, platform.stage(), id));
  }
  // Decoration 9 drives out 3 and is driven out in its turn, while 5 stays, as it does not compete
  // for the roof. Five added less two leaves the three stored.
  EXPECT_THAT(pushed_off, ElementsAre(3, 9));
  EXPECT_EQ(stored().decorations.size(), 3);
}

TEST_F(a_car, takes_every_decoration_and_its_particles_with_it) {
  for (int id = 1; id <= shelf_item_count; ++id) record.decorations.add(id, 0, 0);
  const auto dressed = make();
  wait(1s);
  EXPECT_EQ(platform.particles().emitter_count(), 4);
  dressed->destroy();
  EXPECT_EQ(platform.particles().emitter_count(), 0);
  EXPECT_THAT(take_journal(platform, "missing"), testing::IsEmpty());
}

TEST_F(a_car, laughs_once_while_its_mouth_stays_happy_and_sleeps_silently_on_request) {
  // The stage keeps the car after the returned handle is gone, so the reference to its face stays
  // valid.
  car_face& face = make({.dont_animate = true})->face;
  face.set_animation(car_animation::choose_2);
  face.set_animation(car_animation::choose_1);
  EXPECT_THAT(sounds(), ElementsAre(StartsWith("sfx/ha_0")));
  wait(1s);
  EXPECT_EQ(face.last_animation(), car_animation::idle);
  EXPECT_THAT(sounds(), ElementsAre("sfx/blink.ogg"));

  face.set_animation(car_animation::sleep, true);
  wait(10s);
  EXPECT_EQ(face.eye_id(), eye_state::closed);
  EXPECT_THAT(sounds(), testing::IsEmpty());
}

TEST_F(a_car, never_pulls_the_same_random_face_or_two_gasps_in_a_row) {
  const car_face& face = make({.blink_duration = 1s, .random_animations = true})->face;
  std::vector<car_animation> pulled;
  for (car_animation last = car_animation::idle; platform.time() < 5min; platform.step()) {
    const car_animation now = face.last_animation();
    // Idle updates last but is not recorded, so the same face pulled twice with a rest between
    // shows up as two equal neighbours.
    if (std::exchange(last, now) != now && now != car_animation::idle) pulled.push_back(now);
  }
  ASSERT_GT(pulled.size(), 30);
  for (std::size_t i = 1; i < pulled.size(); ++i) {
    EXPECT_NE(pulled[i], pulled[i - 1]);
    // The gasps are the values from random_3 up, so a pair whose smaller value is below it holds
    // at most one.
    EXPECT_LT(std::min(pulled[i], pulled[i - 1]), car_animation::random_3);
  }
}

TEST_F(a_car, rests_level_on_its_rig_and_jumps_about_a_hundred_units) {
  physics_world& world = platform.physics();
  world.start();
  world.add_body(*platform.stage().add_rectangle({4000, 20}, white, {240, 250}),
                 {.motion = body_motion::fixed,
                  .type = object_type::floor,
                  .fixtures = {{.friction = 0.5, .bounce = 0}}});

  for (int id = 1; id <= car_count; ++id) {
    const auto driven = make({.id = id, .scale = 0.4, .body = true});
    wait(3s);
    EXPECT_NEAR(driven->everything->rotation, 0, 0.6) << id;

    const double rest_y = driven->everything->y;
    // y grows downwards, so the top of the jump is the smallest y: resting at 200 and reaching
    // 97.5 makes a jump of 102.5.
    double top_y = rest_y;
    driven->each_frame([&] { top_y = std::min(top_y, driven->everything->y); });
    driven->rig->jump();
    wait(1s);
    EXPECT_NEAR(rest_y - top_y, 102.5, 4) << id;
    driven->destroy();
    // Only the floor is left, so the car has taken its bodies with it and the next one starts in
    // an empty world.
    EXPECT_EQ(world.body_count(), 1);
  }
}

}  // namespace
}  // namespace zumbelo
