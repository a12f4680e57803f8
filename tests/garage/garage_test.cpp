/*
 * Plays whole visits to the garage by touch, from picking and painting a car to fitting wheels,
 * stickers, engine and tank. garage_visit turns a step number into button presses and a picture
 * name into a place to touch. Results are read in three ways: record() and stats() give the state
 * in memory, stored() loads the progress from disk afresh, and find(), shows() and tree() look at
 * the screen. Waits let the animations run, so their lengths are part of what is tested.
 */
#include <gmock/gmock.h>

#include "garage/garage_visit.hpp"

namespace zumbelo {
namespace {

TEST(garage, the_car_that_a_child_builds_is_the_same_everywhere_and_after_a_restart) {
  // Declared before the game so that it outlives it, and passed to both games so that the second
  // finds what the first wrote.
  const installation home;
  std::optional<garage_visit> game(std::in_place, home);
  // Wheel 18, engine 2 and tank 2 are bought and cost 810 together, so 830 coins end as 20.
  game->stats().coins = 830;
  game->enter(scene_names::game_factory);
  game->press("car2_normal.png", 6s);
  game->paint_stripe(16);

  game->go_to_room(wheel_step);
  game->buy(game->shelved("wheel_18.png"));
  game->put("wheel_18.png", game->shown_car().wheel(2)->local_to_content());
  game->go_to_room(sticker_step);
  game->put("sticker_4.png", game->on_car({-100, 20}));
  game->go_to_room(decoration_step);
  game->put("decoration_12.png", game->on_car({100, -30}));
  game->go_to_room(engine_step);
  game->buy(game->find("engine_2.png").centre());
  game->go_to_room(tank_step);
  game->buy(game->find("tank_2.png").centre());
  game->press("button_next.png", 4s);
  ASSERT_EQ(game->scene(), scene_names::game_map);

  // A copy, because record() returns a reference into the game that emplace destroys below.
  const car_progress built = game->record();
  EXPECT_EQ(std::tuple(built.wheel1, built.wheel2, built.engine, built.tank),
            std::tuple(3, 18, 2, 2));
  EXPECT_EQ(game->stats().coins, 20);
  EXPECT_EQ(game->stats().islands[1].unlocked, island_state::fresh);

  game.emplace(home);
  EXPECT_EQ(game->record(), built);
  for (const auto scene : {scene_names::game_factory, scene_names::game_racing}) {
    game->enter(scene);
    for (const char* part :
         {"car_snapshot_2_2.png", "wheel_18.png", "sticker_4.png", "decoration_12.png"}) {
      EXPECT_TRUE(game->shows(part)) << part << " in " << scene;
    }
  }
}

TEST(garage, hammering_the_step_buttons_always_ends_in_one_room_with_the_car_in_its_place) {
  for (const milliseconds pause : {100ms, 700ms, 1700ms}) {
    garage_visit game;
    game.enter(scene_names::game_customization);
    game.press("button_next.png", 0ms);
    EXPECT_EQ(game.game().step_id, 0);
    game.wait(4s);

    for (const int step : {3, 2, 1, 2, 3, 1, 6, 2, 1}) {
      // A tap may have no effect while a step change runs, so the taps repeat until the step
      // arrives; 499 goes forward and -19 back, each 259 from the middle at 240.
      while (game.game().step_id != step) {
        game.tap({game.game().step_id < step ? 499 : -19, 160});
        game.wait(pause);
      }
    }
    game.wait(6s);
    EXPECT_EQ(game.find_all("desk.png").size(), 1);
    EXPECT_EQ(game.find("desk.png").alpha, 1);
    // Step 1 has the car at y 250; a lift to 150, as in the wheel room, would show here if it were
    // left over.
    EXPECT_EQ(game.shown_car().local_to_content(), point(240, 250));
    EXPECT_EQ(game.shown_car().shadow->alpha, 1);
    EXPECT_NEAR(game.find("cars_costumization/bg.png").box.left, game.game().edges().left, 0.01);
    EXPECT_LT(game.find("hook.png").box.bottom, 0);
    EXPECT_FALSE(game.shows("button_back.png"));
  }
}

TEST(garage, the_back_key_closes_a_popup_before_it_leaves_and_a_visit_leaves_nothing_behind) {
  garage_visit game;
  game.enter(scene_names::game_factory);
  game.wait(5s);
  const live_counts before = game.counts();

  game.open_garage(tank_step);
  game.press("tank_3.png");
  // The first back key dismisses the offer for tank 3, and scene and tank stay as they were. The
  // second one leaves.
  game.press_back();
  game.wait(1s);
  EXPECT_EQ(game.scene(), scene_names::game_customization);
  EXPECT_EQ(game.record().tank, 1);

  game.press_back();
  game.wait(1300ms);
  EXPECT_EQ(game.scene(), scene_names::game_factory);
  EXPECT_EQ(game.counts().objects, before.objects);
  EXPECT_EQ(game.counts().listeners, before.listeners);
}

TEST(garage, the_bin_takes_off_everything_but_engine_and_tank) {
  garage_visit game;
  // Set before the garage opens, so the car is built with these parts and the bin has something to
  // take off. Afterwards wheel1 is back at 3 and engine 3 remains.
  game.record().wheel1 = 7;
  game.record().engine = 3;
  game.record().stickers.add(4, 0, 0);
  game.record().decorations.add(2, 0, 0);
  game.open_garage();
  game.press("button_bin.png");

  const car_progress cleared = game.stored();
  EXPECT_EQ(std::tuple(cleared.wheel1, cleared.engine), std::tuple(3, 3));
  EXPECT_TRUE(cleared.stickers.empty() && cleared.decorations.empty());
  for (const char* part : {"wheel_7.png", "sticker_4.png", "decoration_2.png"}) {
    EXPECT_FALSE(game.shows(part)) << part;
  }
}

TEST(garage, a_debug_build_tells_where_the_child_goes_and_a_release_build_is_silent) {
  for (const bool debug : {false, true}) {
    garage_visit game(debug ? std::vector<std::string>{"--debug"} : std::vector<std::string>{});
    // Captured after the game is built, so start-up output is not part of the lines.
    testing::internal::CaptureStderr();
    game.enter(scene_names::game_factory);
    game.press("car4_normal.png", 6s);
    game.go_to_room(wheel_step);
    const std::string lines = testing::internal::GetCapturedStderr();

    // One comparison covers both builds: a release build must have no GAME at all, and in a debug
    // build the first GAME must be the one that begins a FACTORY line.
    EXPECT_EQ(lines.find("GAME "), debug ? lines.find("GAME FACTORY (") : std::string::npos);
    if (!debug) continue;
    EXPECT_THAT(lines, testing::ContainsRegex(R"(GAME FACTORY \([0-9]+\): car 4 rolls out)"));
    EXPECT_THAT(lines, testing::ContainsRegex(R"(GAME CUSTOMIZATION\([0-9]+\): step 1 to 2)"));
  }
}

TEST(garage, the_factorys_cars_and_the_engines_show_whole_on_every_screen) {
  const std::pair<const char*, const char*> screens[]{
      {"1136x640", "0"}, {"1136x640", "30"}, {"1024x768", "0"}, {"1024x768", "30"}};
  std::vector<double> wide_layout;
  for (const auto& [size, inset] : screens) {
    SCOPED_TRACE(fmt::format("{} with {} cut out", size, inset));
    garage_visit game({"--size", size, "--safe-inset", inset});
    const double safe = game.game().utils.get_safe_offset();
    const double left = game.game().edges().left + safe - 0.5;
    const double right = game.game().edges().right - safe + 0.5;
    const auto expect_whole = [&](const std::string& picture) {
      const bounds box = game.find(picture).box;
      EXPECT_GE(box.left, left) << picture;
      EXPECT_LE(box.right, right) << picture;
      return box.centre().x;
    };

    game.enter(scene_names::game_factory);
    std::vector<double> layout;
    for (int id = 1; id <= car_count; ++id) {
      layout.push_back(expect_whole(fmt::format("car{}_normal.png", id)));
    }

    game.open_garage(engine_step);
    for (int id = 1; id <= upgrade_count; ++id) {
      layout.push_back(expect_whole(fmt::format("engine_{}.png", id)));
    }
    // Where everything fits, nothing moves.
    if (std::string_view(size) == "1136x640") {
      // The first 1136x640 pass sets the reference and the second, with an inset of 30, must match
      // it exactly. The 1024x768 passes just have to show the pictures whole.
      if (wide_layout.empty()) wide_layout = layout;
      EXPECT_EQ(layout, wide_layout);
      EXPECT_NEAR(layout.back(), constants::engines[upgrade_count].x, 0.01);
    }
  }
}

TEST(wheel_shop, owned_wheels_come_first_and_only_a_drop_on_a_wheel_fits_one) {
  garage_visit game;
  // A zero price makes wheel 12 count as owned, so it goes ahead of 18, which still has to be paid
  // for.
  game.stats().prices.wheels[12] = 0;
  game.open_garage(wheel_step);
  EXPECT_EQ(game.shown_car().local_to_content(), point(240, 150));
  EXPECT_LT(game.shelved("wheel_1.png").x, game.shelved("wheel_12.png").x);
  EXPECT_LT(game.shelved("wheel_12.png").x, game.shelved("wheel_18.png").x);

  const point rear = game.shown_car().wheel(1)->local_to_content();
  game.pull("wheel_12.png", rear);
  game.wait(300ms);
  EXPECT_EQ(game.shown_car().wheel(1)->alpha, 0);
  // Reach ends between 29 and 31 units: this drop at 31 changes nothing, the next at 29 fits wheel
  // 12.
  game.let_go(rear + point{31, 0});
  EXPECT_EQ(game.shown_car().wheel(1)->alpha, 1);
  EXPECT_EQ(game.stored().wheel1, 3);
  EXPECT_EQ(game.find_all("wheel_12.png").size(), 1);

  game.put("wheel_12.png", rear + point{29, 0});
  EXPECT_EQ(game.stored().wheel1, 12);
  EXPECT_TRUE(game.heard("put_on_tire"));

  game.put("wheel_18.png", rear);
  EXPECT_EQ(game.stored().wheel1, 12);
  EXPECT_EQ(game.find_all("button_tick.png").size(), 1);
}

TEST(wheel_shop, a_held_wheel_eases_to_the_car_wheels_size_while_it_moves_and_keeps_it) {
  garage_visit game;
  game.stats().selected_car = 1;
  game.open_garage(wheel_step);
  const point front = game.shown_car().wheel(2)->local_to_content();
  const auto held_width = [&] { return game.find("wheel_3.png").box.width(); };
  const std::size_t shown = game.find_all("wheel_3.png").size();

  game.pull("wheel_3.png", front);
  game.wait(200ms);
  game.touch(touch_phase::moved, front + point{2, 0});
  game.wait(100ms);
  // After 300 ms the wheel is still wider than 61 and after 600 ms it is 60, so a jump to the
  // final size would fail here.
  EXPECT_GT(held_width(), 61);
  game.wait(300ms);
  EXPECT_NEAR(held_width(), 60, 0.1);

  game.touch(touch_phase::moved, garage_visit::open_air);
  game.wait(300ms);
  EXPECT_NEAR(held_width(), 60, 0.1);
  game.let_go(garage_visit::open_air);
  EXPECT_EQ(game.find_all("wheel_3.png").size(), shown);
}

TEST(sticker_studio, stickers_stick_by_a_corner_move_to_the_top_and_come_off) {
  garage_visit game;
  game.open_garage(sticker_step);
  game.put("sticker_4.png", game.on_car({-60, 0}));
  game.put("sticker_14.png", game.on_car({100, -45}));
  game.put("sticker_14.png", game.on_car({130, -70}));
  EXPECT_EQ(ids_of(game.stored().stickers), (std::vector{4, 14}));

  // The finger takes sticker 4 at (10, 10) from its centre (-60, 0) and keeps that offset, so
  // letting go at (10, 30) puts the centre at (0, 20). The moved sticker goes to the end of the
  // list, which is the top.
  game.drag(game.on_car({-50, 10}), game.on_car({10, 30}));
  EXPECT_EQ(ids_of(game.stored().stickers), (std::vector{14, 4}));
  EXPECT_NEAR(game.stored().stickers.back().x, 0, 0.01);
  EXPECT_NEAR(game.stored().stickers.back().y, 20, 0.01);

  game.go_to_room(decoration_step);
  game.drag(game.on_car({0, 20}), garage_visit::open_air);
  EXPECT_EQ(game.stored().stickers.size(), 2);

  game.go_to_room(sticker_step);
  game.drag(game.on_car({0, 20}), garage_visit::open_air);
  game.wait(1s);
  EXPECT_EQ(ids_of(game.stored().stickers), std::vector{14});
  EXPECT_EQ(game.shown_car().stickers->children().size(), 1);
}

TEST(engine_shop, a_locked_engine_roars_before_it_is_offered_and_only_the_fitted_one_glows) {
  garage_visit game;
  game.stats().coins = 1500;
  game.open_garage(engine_step);
  game.press("engine_3.png", 100ms);
  EXPECT_TRUE(game.heard("engine_3"));
  // The sound comes within 100 ms, before the offer, and by then the next button must already do
  // nothing.
  game.press("button_next.png");
  EXPECT_EQ(game.game().step_id, engine_step);
  EXPECT_TRUE(game.shows("engine_1_glow.png"));

  game.press("button_tick.png");
  EXPECT_EQ(game.stored().engine, 3);
  EXPECT_TRUE(game.shows("engine_3_glow.png"));
  EXPECT_FALSE(game.shows("engine_1_glow.png"));
}

TEST(tank_shop, the_chosen_tanks_pump_comes_to_the_filler_cap_and_leaves_by_itself) {
  garage_visit game;
  game.make_everything_free();
  game.open_garage(tank_step);
  // A pump is in when its right edge is within 7 units of the filler cap of car 4, measured
  // across; height is not compared.
  const auto is_in = [&](int pump) {
    const double nozzle = game.find(fmt::format("fuel_pump_{}.png", pump)).box.right;
    return std::abs(nozzle - game.on_car(constants::parts[4].tank).x) < 7;
  };

  game.press("tank_1.png", 700ms);
  EXPECT_TRUE(is_in(1));
  game.press("tank_3.png", 700ms);
  EXPECT_TRUE(is_in(3) && !is_in(1));
  // A second touch of the same tank sends its pump away and brings it again: out at 500 ms, in at
  // 1200 ms, gone by 3700 ms.
  game.press("tank_3.png", 500ms);
  EXPECT_FALSE(is_in(3));
  game.wait(700ms);
  EXPECT_TRUE(is_in(3));
  game.wait(2500ms);
  EXPECT_FALSE(is_in(3));
  EXPECT_EQ(game.stored().tank, 3);
}

TEST(wheel_shop, the_hooks_that_lift_the_car_show_in_front_of_it) {
  garage_visit game;
  game.open_garage(wheel_step);
  const auto nodes = game.tree();
  const auto first = [&](std::string_view name) {
    return std::ranges::find_if(
        nodes, [&](const screen_node& node) { return node.image.ends_with(name); });
  };
  // Without this a missing hook would pass, since end() compares greater than the car's position.
  // Later nodes in the tree are drawn in front.
  ASSERT_NE(first("wheel_shop/hook.png"), nodes.end());
  EXPECT_GT(first("wheel_shop/hook.png"), first("car4_normal.png"));
}

// The hooks hang behind nothing of the car, as they come down, lift it and set it down again: a
// change of order while they touch it would make them jump in front of it or behind it.
TEST(wheel_shop, the_hooks_stay_in_front_of_the_car_all_the_way_in_and_out) {
  garage_visit game;
  game.open_garage();
  int frames_touching = 0;
  const auto watch = [&](std::string_view button, milliseconds how_long) {
    SCOPED_TRACE(button);
    game.press(button, 0ms);
    for (milliseconds waited{}; waited < how_long; waited += frame_time) {
      game.wait(frame_time);
      const auto nodes = game.tree();
      const auto body = std::ranges::find_if(
          nodes, [](const screen_node& node) { return node.image.ends_with("car4_normal.png"); });
      ASSERT_NE(body, nodes.end());
      for (auto hook = nodes.begin(); hook != nodes.end(); ++hook) {
        if (!hook->image.ends_with("wheel_shop/hook.png")) continue;
        const bounds both = hook->box.overlap(body->box);
        // Order matters just where the two boxes overlap, so other frames are skipped and not
        // counted.
        if (both.is_empty()) continue;
        ++frames_touching;
        EXPECT_GT(hook, body) << "at " << waited.count() << " ms, " << both.top;
      }
    }
  };
  // From step 1 this goes to 2, to 3, back to 2 and back to 1, so the hooks come and go from both
  // sides.
  watch("button_next.png", 3s);
  watch("button_next.png", 2s);
  watch("button_back.png", 3s);
  watch("button_back.png", 2s);
  // Guards against passing with nothing compared, as when the hooks never meet the car.
  EXPECT_GT(frames_touching, 100);
}

}  // namespace
}  // namespace zumbelo
