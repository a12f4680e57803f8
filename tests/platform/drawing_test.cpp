/*
 * Draws small scenes and checks the pixels read back from the screen. The expected values are
 * either worked out by hand or come from a second way of drawing the same thing, such as an effect
 * that prevents trimming, or single objects in place of a batch. The sums rely on images and
 * rectangles being centred on their position, on y running downwards and on a bare screen being
 * black. Each test gets a new fixture, so nothing drawn by one shows up in another.
 */
#include "drawing_fixture.hpp"
#include "platform/display/picture_copies.hpp"
#include "platform/display/sprite.hpp"
#include "platform/scenes/scene_manager.hpp"

namespace zumbelo {
namespace {

struct drawing : testing::Test, drawing_fixture {};

TEST_F(drawing, blends_soft_edges_with_premultiplied_colour) {
  // The right half is clear. The colours of the left half count as already multiplied by their
  // alpha, about one half.
  write("half.png", png_of({8, 8}, {100, 50, 0, 128}, {}));
  add_backdrop(rgb(100, 100, 200));
  const auto veil = stage.add_image("half.png", {80, 80}, {100, 100});

  // In the red channel, normal gives 100 + 100 * 127 / 255 = 150, with no second halving of the
  // picture's own 100. Add gives 100 + 100 = 200, and multiply gives 100 * (100 + 127) / 255 = 89.
  const std::pair<blend_mode, pixel> cases[]{{blend_mode::normal, {150, 100, 100}},
                                             {blend_mode::add, {200, 150, 200}},
                                             {blend_mode::multiply, {89, 69, 100}}};
  for (const auto& [mode, expected] : cases) {
    veil->blend = mode;
    const pixel_buffer screen = shot();
    EXPECT_THAT(screen.at(70, 100), IsColor(expected.r, expected.g, expected.b));
    EXPECT_THAT(screen.at(130, 100), IsColor(100, 100, 200)) << "a clear pixel changes nothing";
  }
}

TEST_F(drawing, tint_and_the_alpha_of_groups_reach_a_large_opaque_picture) {
  write("white.png", png_of({200, 200}, white_pixel, white_pixel));
  add_backdrop({0, 0, 1});
  // One left as it is comes first, so that the tinted one needs a shader of its own.
  stage.add_image("white.png", {60, 60}, {40, 40});
  const auto holder = stage.add_group(content_centre);
  holder->add_image("white.png", {200, 200})->fill = {1, 0.5, 0};
  EXPECT_THAT(shot().at(240, 160), IsColor(255, 128, 0));
  // Half of the tinted (255, 128, 0) over half of the blue backdrop makes (128, 64, 128). The
  // first picture is not in this group and has to stay white.
  holder->alpha = 0.5;
  const pixel_buffer screen = shot();
  EXPECT_THAT(screen.at(240, 160), IsColor(128, 64, 128));
  EXPECT_THAT(screen.at(40, 40), IsColor(255, 255, 255));
}

/// Opaque, translucent and clear, with clear margins around it and a clear hole in it.
std::string ring_png() {
  return png_of({400, 400}, [](int x, int y) {
    // The centre lies off the middle of the picture, at 200, 200, so the clear margins differ: 20
    // on the left and at the bottom, 40 on the right and at the top. A trim that mixes up its
    // sides or mirrors them wrongly therefore shows.
    const double radius = std::hypot(x - 190, y - 210);
    // Red is opaque from radius 50 to 160, and a green band of alpha 90 follows up to 170. Its
    // channel equals its alpha because the colours are premultiplied.
    return radius < 50 || radius > 170 ? pixel{} : radius > 160 ? pixel{0, 90, 0, 90} : red_pixel;
  });
}

// Allows each colour channel to differ by 3 and ignores alpha. Buffers with different numbers of
// pixels are not alike.
bool look_alike(const pixel_buffer& one, const pixel_buffer& other) {
  return std::ranges::equal(one.pixels, other.pixels, [](pixel a, pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 3;
  });
}

TEST_F(drawing, leaving_out_clear_and_opaque_parts_changes_no_pixel) {
  write("ring.png", ring_png());
  // An effect that may look anywhere has the whole picture drawn, and blended.
  platform.renderer().define_effect({"same", "vec4 effect(vec2 uv) { return fill_at(uv); }"});
  add_backdrop({0, 0, 1});
  // The fractions put the picture's edges between screen pixels, where trimmed and whole drawing
  // are most likely to round differently.
  const auto ring = stage.add_image("ring.png", {400, 400}, {240.3, 160.6});

  for (const auto& [scale, degrees] :
       {std::pair{1.0, 0}, {0.7, 0}, {0.4, 0}, {-1.7, 0}, {0.8, 30}}) {
    ring->set_scale(scale);
    ring->rotation = degrees;
    // The round before has left the effect set, and with it the first shot would not be trimmed.
    ring->effect.reset();
    const pixel_buffer trimmed = shot();
    ring->effect = fill_effect{"same"};
    EXPECT_TRUE(look_alike(trimmed, shot())) << "at scale " << scale;
  }
}

TEST_F(drawing, an_effect_that_looks_a_little_way_is_drawn_wherever_it_may_show) {
  write("ring.png", ring_png());
  // The shift is a tenth of the picture's width and 0.03 of its height, which is 40 and 12 of its
  // 400 pixels.
  const char* shifted = "vec4 effect(vec2 uv) { return fill_at(uv + vec2(0.1, -0.03)); }";
  platform.renderer().define_effect({.name = "anywhere", .source = shifted});
  // The reach names the largest shift in either direction, without its sign. Drawing may leave out
  // only what lies further than this from visible pixels, so a smaller reach would cut off part of
  // the shifted ring.
  platform.renderer().define_effect({.name = "near", .source = shifted, .reach = {0.1, 0.03}});
  add_backdrop({0, 0, 1});
  const auto ring = stage.add_image("ring.png", {400, 400}, {240.3, 160.6});

  // First while the picture's pixels are at hand, then from what is known of it without them.
  for (const double scale : {1.0, -1.7}) {
    ring->set_scale(scale);
    // Both effects have the same source, so any difference between the shots comes from the reach
    // alone.
    ring->effect = fill_effect{"near"};
    const pixel_buffer trimmed = shot();
    ring->effect = fill_effect{"anywhere"};
    EXPECT_TRUE(look_alike(trimmed, shot())) << "at scale " << scale;
  }
}

// Also when the picture was first drawn at full size, and OpenGL has had its pixels since.
TEST_F(drawing, fine_stripes_do_not_shimmer_when_drawn_small) {
  write("fine.png",
        png_of({200, 200}, [](int x, int) { return x % 2 ? white_pixel : black_pixel; }));
  // At scale 0.4 one screen pixel spans 2.5 stripes. Taking just the nearest stripe would give
  // black or white, while a proper average comes out at 128.
  for (const double first_scale : {0.4, 1.0}) {
    const auto stripes = stage.add_image("fine.png", {200, 200}, {100.2, 100});
    stripes->set_scale(first_scale);
    // This shot is not looked at. It is there to have the picture drawn at the first scale before
    // the scale changes.
    shot();
    stripes->set_scale(0.4);
    const pixel_buffer screen = shot();
    // The small picture reaches from about 60 to 140, so these columns stay clear of its edges,
    // where the black screen would mix in.
    for (int x = 70; x < 130; ++x) {
      ASSERT_THAT(screen.at(x, 100), IsColor(128, 128, 128)) << x << " after " << first_scale;
    }
    // Otherwise the stripes of this round would still lie under those of the next.
    stripes->destroy();
  }
}

TEST_F(drawing, masks_nest_and_hide_all_beyond_their_edges) {
  write("left.png", png_of({100, 100}, white_pixel, {128, 128, 128, 255}));
  write("half.png", png_of({50, 50}, white_pixel, black_pixel));
  const auto outer = stage.add_group(content_centre);
  // The outer mask covers x from 190 to 290 and y from 110 to 210, white up to x = 240 and grey
  // beyond.
  outer->mask.emplace(platform, "left.png");
  const auto inner = outer->add_rectangle({300, 300});
  inner->mask.emplace(platform, "half.png", 4);
  // A quarter turn clockwise brings the white left half to the top. With y at 10 the border
  // between white and black runs at 160 + 10 = 170 on the screen, between the samples at 165 and
  // 175.
  inner->mask->rotation = 90;
  inner->mask->y = 10;
  stage.add_rectangle({10, 10}, white, {20, 20});

  const pixel_buffer screen = shot();
  EXPECT_EQ(screen.at(220, 165), white_pixel);
  EXPECT_THAT(screen.at(260, 165), IsColor(128, 128, 128));
  EXPECT_EQ(screen.at(220, 175), black_pixel) << "the inner mask's black half";
  EXPECT_EQ(screen.at(185, 140), black_pixel) << "beyond the outer mask";
  EXPECT_EQ(screen.at(20, 20), white_pixel) << "a mask ends with its object";
  // The point is relative to the masked object, so the border lies at y = 10 here.
  EXPECT_TRUE(inner->mask->shows({-20, 5}));
  EXPECT_FALSE(inner->mask->shows({-20, 15}));
}

TEST_F(drawing, containers_clip_upright_nested_and_turned) {
  const auto outer = stage.add_group({100, 100});
  // The outer clip leaves 50 to 150 in both directions. The inner one leaves x from 100 to 200 and
  // y from 80 to 120, so 50 by 40 pixels remain in common.
  outer->clip = extent{100, 100};
  const auto inner = outer->add_group({50, 0});
  inner->clip = extent{100, 40};
  inner->add_rectangle({400, 400});

  pixel_buffer screen = shot();
  EXPECT_EQ(std::ranges::count(screen.pixels, white_pixel), 50 * 40);
  EXPECT_EQ(screen.at(100, 80), white_pixel);

  outer->rotation = 45;
  screen = shot();
  // The area stays the same, but slanted edges cut through pixels, so the count may be off by 60.
  EXPECT_NEAR(std::ranges::count(screen.pixels, white_pixel), 50 * 40, 60);
  // Turned back by 45 degrees, the offset (30, 30) from the outer centre becomes about (42, 0),
  // which is within the strip of 50 by 40.
  EXPECT_EQ(screen.at(130, 130), white_pixel);
}

TEST_F(drawing, abutting_polygons_leave_no_seam_and_a_gradient_keeps_to_its_stops) {
  // Both colours are half transparent, so a pixel of the shared edge drawn twice would come out
  // too bright and one left out too dark. An opaque fill would hide the first.
  const gradient shading{{1, 0, 0, 0.5}, {0, 0, 1, 0.5}, 0.5, 1};
  stage.add<polygon>(std::vector<point>{{0, 0}, {90.3, 0}, {120.7, 200}, {0, 200}})->shading =
      shading;
  stage.add<polygon>(std::vector<point>{{90.3, 0}, {200, 0}, {200, 200}, {120.7, 200}})->shading =
      shading;

  const pixel_buffer screen = shot();
  for (int x = 0; x < 200; ++x) {
    // At 90 of 200 the gradient is at 0.45, before its first stop at 0.5, so this is still pure
    // red at half alpha. Row 150 is at 0.75, midway between the stops, which gives half red and
    // half blue, halved again by alpha.
    ASSERT_THAT(screen.at(x, 90), IsColor(128, 0, 0)) << x;
    ASSERT_THAT(screen.at(x, 150), IsColor(64, 0, 64)) << x;
  }
}

// A batch must look exactly like the objects it stands for, cut, turned, anchored and all.
TEST_F(drawing, copies_and_polygon_sets_draw_what_as_many_images_and_polygons_would) {
  write("ring.png", ring_png());
  add_backdrop({0, 0, 1});
  struct copy {
    extent size;
    point at;
    double rotation;
    point anchor;
  };
  // Some copies reach over the edge of the screen, and between them they have different sizes,
  // turns and anchors.
  const copy copies[]{{{400, 400}, {240.3, 160.6}, 0, {0.5, 0.5}},
                      {{90, 30}, {60, 300}, 17, {0.5, 0}},
                      {{120, 60}, {470, 40}, -40, {0, 1}},
                      {{50, 50}, {-20, 100}, 200, {0.3, 0.8}}};
  const gradient shading{{1, 0, 0, 1}, {0, 1, 0, 1}, 0.4, 1};
  const std::vector<std::vector<point>> outlines{{{0, 200}, {90.3, 180}, {120.7, 320}, {0, 320}},
                                                 {{300, 250}, {500, 220}, {480, 330}}};

  const auto one_by_one = stage.add_group();
  // Polygons come before images here and in the batch below, so that overlapping parts are stacked
  // the same way.
  for (const auto& outline : outlines) one_by_one->add<polygon>(outline)->shading = shading;
  for (const copy& each : copies) {
    const auto picture = one_by_one->add_image("ring.png", each.size, each.at);
    picture->rotation = each.rotation;
    picture->set_anchor(each.anchor.x, each.anchor.y);
  }
  const pixel_buffer expected = shot();
  // Hidden rather than destroyed, because its bounds are still compared with those of the batch.
  one_by_one->visible = false;

  const auto batched = stage.add_group();
  const auto areas = batched->add<polygon_set>();
  for (const auto& outline : outlines) areas->add(outline, shading);
  const auto pictures = batched->add<picture_copies>("ring.png");
  for (const copy& each : copies) pictures->add(each.size, each.at, each.rotation, each.anchor);

  // Exact equality, without the tolerance of look_alike.
  EXPECT_EQ(shot().pixels, expected.pixels);
  const auto edges = [](const ref<group>& layer) {
    const bounds box = layer->local_bounds().value();
    return std::array{box.left, box.top, box.right, box.bottom};
  };
  EXPECT_THAT(edges(batched), testing::Pointwise(testing::DoubleNear(1e-9), edges(one_by_one)));
  EXPECT_EQ(pictures->size(), std::size(copies));
  EXPECT_EQ(areas->size(), outlines.size());
}

TEST_F(drawing, a_concave_polygon_fills_its_own_area_whichever_way_it_runs) {
  // An L whose inner corner is at 40, 40: a bar of 100 by 30 with a leg of 30 by 70 below it, 5100
  // pixels in all.
  std::vector<point> corners{{10, 10}, {110, 10}, {110, 40}, {40, 40}, {40, 110}, {10, 110}};
  for (int way = 0; way < 2; ++way) {
    stage.destroy_children();
    stage.add<polygon>(corners);
    EXPECT_EQ(std::ranges::count(shot().pixels, white_pixel), 100 * 30 + 30 * 70);
    // The second round runs through the same corners the other way round.
    std::ranges::reverse(corners);
  }
}

TEST_F(drawing, curved_and_slanted_edges_are_smooth_and_keep_the_area) {
  const auto expect_smooth = [&](const ref<figure>& drawn, double area) {
    int partly_covered = 0;
    double covered = 0;
    for (const pixel each : shot().pixels) {
      // Red serves as the measure of coverage: on black, a pixel half covered by white has about
      // 128. More than 80 such in-between pixels show a smooth edge, and the sum over the screen
      // has to match the true area within 1 percent.
      partly_covered += each.r > 20 && each.r < 235;
      covered += each.r / 255.0;
    }
    EXPECT_GT(partly_covered, 80);
    EXPECT_NEAR(covered, area, area * 0.01);
    drawn->destroy();
  };
  expect_smooth(stage.add_circle(30, white, content_centre), std::numbers::pi * 30 * 30);

  const auto shaded = stage.add_circle(30, white, content_centre);
  // Red is full in both colours of the gradient, so it still measures coverage alone.
  shaded->shading = gradient{white, {1, 0, 0}};
  expect_smooth(shaded, std::numbers::pi * 30 * 30);

  const auto turned = stage.add_rectangle({60, 40}, white, content_centre);
  turned->rotation = 20;
  expect_smooth(turned, 60 * 40);
}

TEST_F(drawing, an_effect_gets_each_objects_parameters_its_defaults_and_the_time) {
  platform.renderer().define_effect(
      {"probe",
       "vec4 effect(vec2 uv) { return vec4(parameters.xw, time, 1.0); }",
       {0.2, 0, 0, 0.4}});
  stage.add_rectangle({20, 20}, white, {20, 20})->effect = fill_effect{"probe"};
  // Only x is given, so w keeps its default of 0.4.
  stage.add_rectangle({20, 20}, white, {60, 20})->effect = fill_effect{"probe", {1}};
  // An unknown effect leaves the object drawn as if it had none.
  stage.add_rectangle({20, 20}, {1, 0, 0}, {100, 20})->effect = fill_effect{"unknown"};
  stage.add_rectangle({20, 20}, {1, 0, 0}, {140, 20})->effect = fill_effect{grayscale_effect};
  run_for(platform, 500ms);

  const pixel_buffer screen = shot();
  EXPECT_THAT(screen.at(20, 20), IsColor(51, 102, 128));
  EXPECT_THAT(screen.at(60, 20), IsColor(255, 102, 128));
  EXPECT_EQ(screen.at(100, 20), red_pixel);
  EXPECT_THAT(screen.at(140, 20), IsColor(76, 76, 76));
}

TEST_F(drawing, a_blur_mixes_only_what_is_near) {
  write("two.png", png_of({100, 100}, red_pixel, blue_pixel));
  stage.add_image("two.png", {100, 100}, {50, 50})->effect = fill_effect{blur_effect, {48}};
  const pixel_buffer screen = shot();
  EXPECT_NEAR(screen.at(50, 50).r, 128, 12);
  // This point is 40 pixels from the seam and has to stay exactly red.
  EXPECT_EQ(screen.at(10, 50), red_pixel);
}

TEST_F(drawing, tiles_repeat_and_a_sprite_plays_its_frames) {
  write("two.png", png_of({20, 10}, red_pixel, blue_pixel));
  // Five tiles of 20 fit into the width, so the colour changes every 10 pixels, starting with red.
  stage.add_image("two.png", {100, 10}, {50, 5})->tile = extent{20, 10};
  const auto blinker = stage.add<sprite>(
      "two.png", sheet_layout{{20, 10}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
      std::vector<sprite_sequence>{{.name = "once", .frames = {1, 2}, .time = 200ms, .loops = 1}});
  blinker->set_position({50, 50});
  blinker->play();

  const pixel_buffer screen = shot();
  for (int x = 5; x < 100; x += 10) EXPECT_EQ(screen.at(x, 5), x / 10 % 2 ? blue_pixel : red_pixel);
  EXPECT_EQ(screen.at(52, 50), red_pixel);
  run_for(platform, 1s);
  // The sequence has ended long before, and the sprite stays on its last frame.
  EXPECT_EQ(shot().at(48, 50), blue_pixel);
  EXPECT_FALSE(blinker->is_playing());
}

TEST_F(drawing, samples_see_the_same_frame_and_end_with_their_owner) {
  const auto backdrop = add_backdrop({1, 0, 0});
  std::vector<color> seen;
  for (int i = 0; i < 2; ++i) {
    platform.renderer().sample_color(stage, {100, 100}, [&](color found) {
      seen.push_back(found);
      // The first listener turns the backdrop black, yet the second has to report the same colour,
      // since both samples belong to one frame.
      backdrop->fill = black;
    });
  }
  const auto gone = stage.add_group();
  platform.renderer().sample_color(*gone, {}, [](color) { ADD_FAILURE(); });
  gone->destroy();
  // Set after the samples were asked for, and still the colour they find: they look at the next
  // frame drawn, not at the moment of the call.
  backdrop->fill = {0, 1, 0};
  run_for(platform, 100ms);
  // Exactly two entries, although several frames have passed, so each sample is answered once.
  EXPECT_THAT(seen, testing::ElementsAre(color{0, 1, 0}, color{0, 1, 0}));
}

TEST_F(drawing, a_cross_fade_shows_the_old_scene_after_its_objects_are_gone) {
  write("red.png", png_of({8, 8}, red_pixel, red_pixel));
  platform.scenes().define("next", [&] { return std::make_shared<scene>(platform); });
  const auto old = stage.add_image("red.png", {480, 100}, {240, 50});
  platform.scenes().go_to("next", scene_effect::cross_fade, 1s);
  // Gone before the next frame, so the fade can only show a look of the old scene that was kept
  // earlier.
  old->destroy();
  add_backdrop({0, 0, 1});
  run_for(platform, 500ms);

  const pixel_buffer screen = shot();
  // Halfway through, red and blue mix to (128, 0, 128). Further down the old scene was black,
  // which leaves half of the blue.
  EXPECT_THAT(screen.at(240, 50), IsColor(128, 0, 128));
  EXPECT_THAT(screen.at(240, 270), IsColor(0, 0, 128));
}

TEST_F(drawing, two_platforms_draw_side_by_side_and_one_outlives_the_other) {
  write("own.png", png_of({8, 8}, red_pixel, red_pixel));
  stage.add_image("own.png", {20, 20});
  for (int round = 0; round < 2; ++round) {
    // Both platforms have a picture of the same name in different folders, so a picture shared by
    // name would show the wrong colour. The second round starts a new platform after one has
    // already ended.
    drawing_fixture other;
    other.write("own.png", png_of({8, 8}, blue_pixel, blue_pixel));
    other.stage.add_image("own.png", {20, 20});
    EXPECT_EQ(other.shot().at(0, 0), blue_pixel);
    EXPECT_EQ(shot().at(0, 0), red_pixel);
  }
  EXPECT_EQ(shot().at(0, 0), red_pixel);
}

}  // namespace
}  // namespace zumbelo
