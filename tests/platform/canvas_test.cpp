/*
 * Paints on a canvas through objects put in its pending group, then checks the picture on screen
 * and as saved to a PNG file. Invalidating merges the pending objects into the picture and lets go
 * of them, so later stamps add to what is there.
 */
#include "platform/display/canvas.hpp"

#include "drawing_fixture.hpp"

namespace zumbelo {
namespace {

constexpr extent canvas_size{187, 103};

struct paint_canvas : testing::Test, drawing_fixture {
  ref<canvas> add_canvas() {
    auto made = stage.add<canvas>(canvas_size);
    made->set_position(content_centre);
    return made;
  }

  // The result is read as soon as save_png returns, so the callback must have run by then; a later
  // one would write to a local that is gone.
  static bool save(canvas& painting, std::string_view name) {
    bool written = false;
    painting.save_png(name, [&](bool done) { written = done; });
    return written;
  }

  pixel_buffer saved(canvas& painting) {
    EXPECT_TRUE(save(painting, "painting.png"));
    return decode_picture(platform.files().read("painting.png").value());
  }
};

TEST_F(paint_canvas, accumulates_stamps_and_keeps_none_of_their_objects) {
  add_backdrop({0, 1, 0});
  const auto painting = add_canvas();
  for (int i = 0; i < 2; ++i) {
    painting->pending().add_rectangle({20, 20}, {1, 0, 0, 0.5}, {-40, -30});
    painting->invalidate();
  }
  EXPECT_TRUE(painting->pending().children().empty());
  // Two half-covering layers leave 0.5 * 0.5 of the green, 64, and red makes up the rest, 191.
  EXPECT_THAT(shot().at(200, 130), IsColor(191, 64, 0));
  EXPECT_THAT(shot().at(200, 190), IsColor(0, 255, 0));

  painting->clear();
  EXPECT_THAT(shot().at(200, 130), IsColor(0, 255, 0));
}

TEST_F(paint_canvas, ten_rounds_of_saving_and_loading_change_no_pixel) {
  write("noise.png", png_of({64, 64}, [](int x, int y) {
          // The cast wraps at 256: x 1, y 3 gives 37 + 303 = 340, stored as 84. Green is at most
          // alpha, here 84 * 3 / 4 = 63.
          const auto alpha = static_cast<std::uint8_t>(x * 37 + y * 101);
          return pixel{alpha, static_cast<std::uint8_t>(alpha * (y % 5) / 4), 0, alpha};
        }));
  auto painting = add_canvas();
  painting->pending().add_image("noise.png", {90, 90}, {-50, 10})->rotation = 20;
  painting->pending().add_circle(30, {0.2, 0.6, 1, 0.3}, {70, -40});
  painting->invalidate();
  const pixel_buffer first = saved(*painting);
  // Rounding shows in translucent pixels, so more than half of the canvas's 19261 must be neither
  // clear nor opaque.
  ASSERT_GT(std::ranges::count_if(first.pixels, [](pixel p) { return p.a % 255 != 0; }), 10'000);

  for (int round = 0; round < 10; ++round) {
    painting->destroy();
    painting = add_canvas();
    painting->pending().add<image>("painting.png", canvas_size, directory::documents);
    painting->invalidate();
    ASSERT_TRUE(saved(*painting).pixels == first.pixels) << "round " << round;
  }
}

TEST_F(paint_canvas, says_when_it_could_not_save) {
  EXPECT_FALSE(save(*add_canvas(), "no_such_folder/painting.png"));
}

}  // namespace
}  // namespace zumbelo
