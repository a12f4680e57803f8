/*
 * Draws text on a stage and searches a screenshot for lit pixels, so that bounds, wrapping and
 * alignment are held against what really appears. Labels are added at the middle of the content.
 * The ink is that of the whole screen, so a test that calls ink() keeps one label on the stage at
 * a time.
 */
#include "drawing_fixture.hpp"

namespace zumbelo {
namespace {

struct lettering : testing::Test, drawing_fixture {
  ref<text> add(const std::string& content, double size = 20) {
    return stage.add_text(content, "playtime", size, content_centre);
  }

  /// Around all that is drawn.
  bounds ink() {
    const pixel_buffer screen = shot();
    // Each lit pixel counts as its full square: one at (3, 5) gives 3 to 4 by 5 to 6. On a dark
    // screen nothing is joined, and value() throws.
    std::optional<bounds> all;
    for (int y = 0; y < screen.size.height; ++y) {
      for (int x = 0; x < screen.size.width; ++x) {
        const bounds spot = bounds::around({x + 0.5, y + 0.5}, {1, 1});
        if (screen.at(x, y).r > 64) all = all ? all->joined(spot) : spot;
      }
    }
    return all.value();
  }
};

TEST_F(lettering, every_font_draws_what_it_measures) {
  for (const char* font : {system_font, system_font_bold, "playtime", "FredokaOne-Regular",
                           "FredokaOne-Regular.ttf", "OpenSans-Bold.ttf", "open_sans_regular_64"}) {
    SCOPED_TRACE(font);
    const auto label = stage.add_text("Zwölf große Jäger, 1234567890", font, 22.5, content_centre);
    const bounds drawn = ink();
    EXPECT_NEAR(drawn.left, label->content_bounds().left, 3);
    EXPECT_NEAR(drawn.right, label->content_bounds().right, 3);
    EXPECT_GE(drawn.top, label->content_bounds().top);
    EXPECT_LE(drawn.bottom, label->content_bounds().bottom + 1);
    // Otherwise the next font's ink would include this label.
    label->destroy();
  }
  EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(lettering, an_unknown_font_is_reported_and_the_system_font_stands_in) {
  EXPECT_EQ(stage.add_text("Go", "nobody", 20)->width(),
            stage.add_text("Go", system_font, 20)->width());
  EXPECT_THAT(missing(), testing::ElementsAre("nobody"));
}

TEST_F(lettering, wraps_between_words_and_else_between_whole_letters) {
  const double line_height = add("one")->height();
  // Room for "one one o" holds two words but not a third, so five words take 2 + 2 + 1 on three
  // lines. An empty line counts as one, and eight ö with room for three take 3 + 3 + 2.
  const struct {
    const char* content;
    const char* room_for;
    int lines;
  } cases[]{{"one one one one one", "one one o", 3},
            {"one\n\none", "one one", 3},
            {"öööööööö", "ööö.", 3},
            {"one", "", 3},
            {"", "one", 1}};
  for (const auto& [content, room_for, lines] : cases) {
    const auto label = add(content);
    label->set_wrap_width(add(room_for)->width());
    EXPECT_NEAR(label->height(), lines * line_height, 1e-9) << content;
    EXPECT_EQ(label->width(), add(room_for)->width());
  }
}

TEST_F(lettering, lines_align_within_the_wrap_width_and_follow_a_new_content) {
  const auto label = add("a much longer text at first");
  label->set_wrap_width(300);
  // The box of 300 is centred at 240 and so runs from 90 to 390.
  EXPECT_NEAR(ink().left, 90, 3);
  label->set_content("Go");
  label->set_align(text_align::right);
  EXPECT_NEAR(ink().right, 390, 3);
  EXPECT_LT(ink().width(), 30);
  label->set_align(text_align::center);
  EXPECT_NEAR(ink().centre().x, 240, 2);
}

TEST_F(lettering, stays_sharp_when_scaled_up) {
  const auto label = add("H", 10);
  shot();
  label->set_scale(15);
  const auto pixels = shot().pixels;
  // Stretching the small letter of the first shot by 15 would smear its edges into wide bands of
  // grey, so there must be fewer than one grey pixel to four white ones.
  const auto soft = std::ranges::count_if(pixels, [](pixel p) { return p.r > 20 && p.r < 235; });
  EXPECT_LT(soft * 4, std::ranges::count(pixels, white_pixel));
}

}  // namespace
}  // namespace zumbelo
