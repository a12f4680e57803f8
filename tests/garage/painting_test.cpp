/*
 * Checks that paint put on a car reaches the picture on the disk, and that strokes turn finger
 * moves into prints. The painting fixture keeps one installation while restart() swaps the game on
 * top of it, so paint seen after a restart came from the disk. A new snapshot number in stored()
 * is the sign of a save. The strokes fixture works without a game: it feeds points to a stroke and
 * inspects the prints that come back.
 */
#include <filesystem>

#include "garage/garage_visit.hpp"
#include "garage/painting/stroke.hpp"
#include "platform/device/files.hpp"
#include "platform/geometry.hpp"
#include "platform/random_source.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {
namespace {

constexpr int red_id = 16;
constexpr int yellow_id = 11;
constexpr color red = constants::colors[red_id].fill();
constexpr color yellow = constants::colors[yellow_id].fill();

struct painting : testing::Test {
  painting() { restart(); }

  void restart() {
    // emplace destroys the running game before the next one is built on the same home, so the two
    // never use the disk at once.
    game.emplace(home);
    game->open_garage();
  }

  std::string saved_picture() {
    const std::string name = fmt::format("car_snapshot_4_{}.png", game->stored().snapshot.value());
    return game->platform().files().read(name).value();
  }

  installation home;
  std::optional<garage_visit> game;
};

TEST_F(painting, paint_is_on_the_disk_however_the_child_stops) {
  const std::pair<const char*, std::function<void()>> ways[]{
      {"keeps still", [&] { game->wait(3100ms); }},
      {"looks at a locked spray", [&] { game->press("star_spray.png", 3100ms); }},
      {"steps on", [&] { game->press("button_next.png", 600ms); }},
      {"leaves for the map", [&] { game->press("button_map.png"); }},
      {"leaves in mid-step",
       [&] {
         game->press("button_next.png", 100ms);
         game->press_back();
       }},
      {"puts the game away", [&] { game->system(system_event_type::suspend); }},
      {"ends the game", [&] { game.emplace(home); }},
  };
  double y = -30;
  for (const auto& [name, stop] : ways) {
    SCOPED_TRACE(name);
    const auto before = game->stored().snapshot;
    // Every way gets a stripe of its own, from y -20 to 40 in steps of 10, because earlier paint
    // comes back with each restart and would hide a lost one.
    game->paint_stripe(red_id, y += 10);
    stop();
    EXPECT_NE(game->stored().snapshot, before);

    restart();
    EXPECT_EQ(game->paint_at({0, y}), red);
  }
}

TEST_F(painting, a_stroke_cut_short_by_a_suspend_is_still_there_after_the_resume) {
  game->press("painting_room/16.png", 0ms);
  game->touch(touch_phase::began, game->on_car());
  game->system(system_event_type::suspend);
  game->system(system_event_type::resume);
  // The suspend has ended the stroke, so this move paints nothing although no finger was lifted.
  game->touch(touch_phase::moved, game->on_car({60, 0}));

  EXPECT_EQ(game->paint_at({}), red);
  EXPECT_NE(game->paint_at({30, 0}), red);

  game->paint_stripe(yellow_id, 20);
  EXPECT_EQ(game->paint_at({0, 20}), yellow);
}

TEST_F(painting, paint_is_never_more_than_three_seconds_from_the_disk_however_the_child_goes_on) {
  game->press("painting_room/16.png", 0ms);
  auto saved = game->stored().snapshot;
  std::optional<milliseconds> unsaved_since;
  milliseconds now{};
  milliseconds longest_wait{};
  // Runs one frame. A finger that moves 6 across the car prints every time.
  const auto frame = [&](const std::function<void()>& act, bool paints) {
    act();
    now += frame_time;
    // A changed snapshot number counts as a save and stops the clock; otherwise the clock starts
    // at the first frame that paints, and later paint does not restart it.
    if (const auto snapshot = game->stored().snapshot; snapshot != saved) {
      saved = snapshot;
      unsaved_since.reset();
    } else if (paints && !unsaved_since) {
      unsaved_since = now;
    }
    if (unsaved_since) longest_wait = std::max(longest_wait, now - *unsaved_since);
  };
  const auto touch = [&](touch_phase phase, point at) {
    return [this, phase, at] { game->touch(phase, at); };
  };
  const auto stroke = [&](double y, int frames) {
    frame(touch(touch_phase::began, game->on_car({-60, y})), true);
    for (int i = 1; i <= frames; ++i) {
      // Runs x from -60 to 54 in steps of 6, then jumps back to -60, so long strokes stay on the
      // car.
      frame(touch(touch_phase::moved, game->on_car({-60 + 6.0 * (i % 20), y})), true);
    }
    frame(touch(touch_phase::ended, game->on_car({-60, y})), false);
  };
  const auto keep_still = [&](int frames) {
    for (int i = 0; i < frames; ++i) frame([&] { game->step(); }, false);
  };

  // Six strokes of a second and a half, two seconds apart; one of eight seconds; then a finger
  // that rests on a swatch.
  for (int i = 0; i < 6; ++i) {
    stroke(-30 + 10 * i, 90);
    keep_still(30);
  }
  stroke(30, 480);
  frame(touch(touch_phase::began, game->find("painting_room/11.png").centre()), false);
  // These 240 frames are four seconds, enough for the three-second limit to pass while the finger
  // stays down.
  keep_still(240);
  EXPECT_LE(longest_wait, 3s + frame_time);
  EXPECT_FALSE(unsaved_since);
}

TEST_F(painting, a_finger_that_lifts_away_from_the_room_lets_the_save_come) {
  for (const touch_phase lift : {touch_phase::ended, touch_phase::cancelled}) {
    SCOPED_TRACE(lift == touch_phase::ended ? "lifted" : "cancelled");
    game->paint_stripe(red_id);
    const auto before = game->stored().snapshot;
    const point swatch = game->find("painting_room/11.png").centre();
    const point next = game->find("button_next.png").centre();
    game->touch(touch_phase::began, swatch);
    // Lifting over the next button must not press it, since the touch began on a swatch; the step
    // stays 1.
    game->touch(touch_phase::moved, next);
    game->touch(lift, next);
    game->wait(3100ms);

    EXPECT_EQ(game->game().step_id, 1);
    EXPECT_NE(game->stored().snapshot, before);
  }
}

TEST_F(painting, paint_that_cannot_be_saved_stays_and_is_tried_again) {
  const auto obstacle = std::filesystem::path(home.documents.path()) / "car_snapshot_4_1.png";
  // A filled directory under the name of the first snapshot keeps the file from being written
  // there.
  std::filesystem::create_directories(obstacle / "in the way");
  game->paint_stripe(red_id);
  game->wait(4s);
  game->system(system_event_type::suspend);
  game->system(system_event_type::resume);
  EXPECT_EQ(game->stored().snapshot, std::nullopt);
  EXPECT_EQ(game->paint_at({}), red);

  std::filesystem::remove_all(obstacle);
  game->wait(4s);
  // The retry needs no new paint, and the failed tries have used up no number.
  EXPECT_EQ(game->stored().snapshot, 1);
}

TEST_F(painting, the_bin_outlasts_a_pending_autosave) {
  const color plain = game->paint_at({});
  game->paint_stripe(red_id);
  game->wait(4s);
  game->paint_stripe(yellow_id, 20);
  // Yellow is still unsaved here; waiting five seconds goes past the time its autosave would have
  // come.
  game->press("button_bin.png", 5s);
  EXPECT_TRUE(game->stored().disable_snapshot);

  restart();
  EXPECT_EQ(game->paint_at({}), plain);
  EXPECT_EQ(game->paint_at({0, 20}), plain);
}

TEST_F(painting, ten_saves_and_reloads_change_no_pixel) {
  game->press("brush_brush.png");
  game->paint_stripe(red_id);
  game->wait(4s);
  const std::string first = saved_picture();

  for (int round = 0; round < 10; ++round) {
    game->open_garage();
    game->tap({460, 100});
    game->wait(4s);
  }
  EXPECT_EQ(game->stored().snapshot, 11);
  // Compared with == so that a failure does not print the whole file.
  EXPECT_TRUE(saved_picture() == first);
}

TEST_F(painting, every_tool_paints_and_a_bought_spray_is_taken_in_hand) {
  game->stats().coins = 5000;
  game->press("painting_room/16.png", 0ms);
  const int objects = game->counts().objects;
  // Two hundred moves may not add an object: prints must merge into the car's picture instead of
  // piling up.
  game->drag(game->on_car({-100, 30}), game->on_car({100, 30}), 200);
  EXPECT_EQ(game->counts().objects, objects);

  point spot{-120, -10};
  for (const paint_tool& tool : paint_tools) {
    SCOPED_TRACE(tool.name);
    const point on_desk = game->find(fmt::format("{}_add.png", tool.name)).centre();
    tool.is_spray() ? game->buy(on_desk) : game->tap(on_desk);
    game->wait(300ms);
    spot.x += 35;
    const color before = game->paint_at(spot);
    // The pointer returned by load is dropped at once, so print stays alive only while something
    // else holds the picture.
    const std::weak_ptr<texture> print = game->platform().textures().load(stamp_picture(tool));
    game->tap(game->on_car(spot));
    EXPECT_NE(game->paint_at(spot), before);
    EXPECT_FALSE(print.expired()) << "each stroke would load the picture again";
    EXPECT_EQ(game->find(fmt::format("{}_add.png", tool.name)).centre().y < on_desk.y - 1,
              tool.name != "pencil");
  }
  EXPECT_EQ(game->stats().coins, 5000 - 2550);
}

struct strokes : testing::Test {
  stroke with(int tool_id, int color_id = 1) {
    return {paint_tools[tool_id], constants::colors[color_id], {360, 155}, random};
  }

  random_source random{1};
};

TEST_F(strokes, a_line_starts_near_the_car_and_then_follows_the_finger_without_gaps) {
  stroke line = with(1);
  EXPECT_FALSE(line.extend({170, 0}));
  EXPECT_FALSE(line.extend({155, 0}));

  point last{155, 0};
  for (const point finger : {point{140, 5}, {20, 40}, {25, -50}, {200, -60}}) {
    const std::vector<stamp> stamps = line.extend(finger).value();
    for (const stamp& each : stamps) {
      // exchange hands back the previous print's place while storing this one; gaps under 0.6 of
      // the tool's width keep neighbours overlapping.
      EXPECT_LT(distance(std::exchange(last, each.at), each.at), paint_tools[1].size.width * 0.6);
    }
  }
  EXPECT_GT(last.x, 195);
  // Less than 3 units from the last finger point, too short a move to print.
  EXPECT_FALSE(line.extend({202, -62}));
}

TEST_F(strokes, a_spray_starts_with_one_upright_print_and_then_spreads_and_varies) {
  stroke spray = with(3);
  const std::vector<stamp> first = spray.extend({10, 0.5}).value();
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first[0].at, point(10, 0.5));
  EXPECT_EQ(first[0].rotation, 0);

  std::vector<point> used{first[0].at};
  for (int i = 1; i <= 60; ++i) {
    // Odd steps go to 22 and even ones back to 10; a missing result becomes a default stamp so
    // that indexing has something to read.
    const stamp made = spray.extend({i % 2 == 1 ? 22 : 10, 0.5}).value_or(std::vector{stamp{}})[0];
    if (i == 2 || i == 4) continue;  // Back at the start so soon, the finger has only wobbled.
    EXPECT_EQ(std::ranges::count(used, made.at), 0);
    used.push_back(made.at);
    EXPECT_GE(made.fill.r, 215.0 / 255);
    EXPECT_LE(made.fill.r, 1);
    EXPECT_EQ(made.fill.a, 0.5);
  }
  spray.extend({10, 200});
  // Away from the car the stroke goes on but yields an empty list, which differs from the missing
  // value for a move too short.
  EXPECT_TRUE(spray.extend({100, 200}).value().empty());
}

}  // namespace
}  // namespace zumbelo
