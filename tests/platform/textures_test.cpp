/*
 * Checks the way of a picture from its file to the screen: decoding and its limits,
 * premultiplying, the smaller levels, and the store that shares textures and loads them ahead.
 * Some tests call the decoder or the level maker directly on small pictures whose results can be
 * worked out by hand. Others write files, put images on a stage, and read back pixels and the
 * names reported as missing. A call of missing() gives the names gathered since the last one, so
 * the order of these calls matters.
 */
#include <cmath>
#include <future>
#include <thread>

#include "drawing_fixture.hpp"
#include "platform/display/image.hpp"
#include "platform/render/mipmap.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/texture_store.hpp"
#include "platform/workers.hpp"
#include "support/hostile_pictures.hpp"

namespace zumbelo {
namespace {

using testing::ElementsAre;

struct textures : testing::Test, drawing_fixture {};

TEST(picture_files, a_jpeg_in_four_inks_keeps_its_colours) {
  using namespace std::literals;
  // 8 x 8 of no cyan, 200 of magenta and of yellow and 55 of black, stored inverted as Adobe's
  // marker says. Without the marker, the same bytes mean full cyan.
  const std::string adobe =
      "\xff\xd8\xff\xee\x00\x0e\x41\x64\x6f\x62\x65\x00\x64\x00\x00\x00\x00\x00\xff\xdb\x00\x43"
      "\x00\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04\x04\x05"
      "\x0a\x07\x07\x06\x08\x0c\x0a\x0c\x0c\x0b\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11\x0e\x0b"
      "\x0b\x10\x16\x10\x11\x13\x14\x15\x15\x15\x0c\x0f\x17\x18\x16\x14\x18\x12\x14\x15\x14\xff"
      "\xc0\x00\x14\x08\x00\x08\x00\x08\x04\x43\x11\x00\x4d\x11\x00\x59\x11\x00\x4b\x11\x00\xff"
      "\xc4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x08\x09"
      "\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
      "\xff\xda\x00\x0e\x04\x43\x00\x4d\x00\x59\x00\x4b\x00\x00\x3f\x00\xaa\x61\xe0\x78\x60\x3f"
      "\xff\xd9"s;
  const std::string plain = adobe.substr(0, 2) + adobe.substr(2 + 16);
  for (const auto& [file, red] : {std::pair{adobe, 200}, {plain, 0}}) {
    const pixel_buffer picture = decode_picture(file);
    ASSERT_EQ(picture.size, (pixel_size{8, 8}));
    const pixel middle = picture.at(4, 4);
    // Red is 255 - 55 = 200 without cyan. Green and blue are 43 in both files: 55 x 200 / 255 with
    // the marker, and 200 x 55 / 255 without it, where the inverted bytes are taken as they stand.
    EXPECT_NEAR(middle.r, red, 4);
    EXPECT_NEAR(middle.g, 43, 4);
    EXPECT_NEAR(middle.b, 43, 4);
    EXPECT_EQ(middle.a, 255);
  }
}

TEST(picture_files, are_sized_by_their_decoder_and_only_png_and_jpeg_are_decoded) {
  using namespace std::literals;
  // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
  const std::string bitmap =
      "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0"
      "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\0\0\0"s;
  struct picture_case {
    const char* name;
    std::string file;
    std::optional<pixel_size> size;
  };
  // Where no size is given, both functions have to refuse the file. The largest size itself is
  // still allowed.
  const picture_case cases[]{
      {"png", png_of({3, 2}, red_pixel, blue_pixel), pixel_size{3, 2}},
      {"jpeg", encode_picture(pixel_buffer({5, 7}), picture_format::jpeg).value(),
       pixel_size{5, 7}},
      {"png as large as allowed, claimed by a small file",
       png_of({largest_picture_px, 1}, red_pixel, red_pixel), pixel_size{largest_picture_px, 1}},
      {"jpeg larger than it seems", jpeg_behind_fill_byte(5000, 5000), std::nullopt},
      {"jpeg as large as the format allows", jpeg_behind_fill_byte(65500, 65500), std::nullopt},
      {"jpeg of a size that it seems to be", jpeg_behind_fill_byte(16, 16), pixel_size{16, 16}},
      {"svg behind the start of a jpeg", svg_behind_jpeg_signature(), std::nullopt},
      {"svg", svg_behind_jpeg_signature().substr(3), std::nullopt},
      {"bitmap", bitmap, std::nullopt},
      {"no header at all", "\x89PNG\r\n\x1a\n", std::nullopt},
  };
  for (const auto& [name, file, size] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(size_of_picture(file), size);
    // A refused file decodes to a picture of the default size rather than throwing.
    EXPECT_EQ(decode_picture(file).size, size.value_or(pixel_size{}));
  }
}

// Rows of grey, as the red of each pixel.
TEST(mipmaps, halve_to_one_pixel_and_filter_each_level_at_its_centres) {
  struct row_case {
    std::vector<int> reds;
    std::vector<int> halved;
    std::size_t levels;
  };
  // A level is half as wide, rounded down, until one pixel is left: 5, 2, 1 makes two levels. Its
  // pixels are blended from the two nearest centres. From 5 to 2, the new centres lie at 1.25 and
  // 3.75, which is three quarters of the way from 0 to 40, giving 30, and a quarter of the way
  // from 120 to 160, giving 130.
  const row_case cases[]{
      {{0, 100, 200, 50}, {50, 125}, 2},
      {{0, 100, 200}, {100}, 1},
      {{0, 40, 80, 120, 160}, {30, 130}, 2},
      {{77}, {}, 0},
  };
  for (const auto& [reds, halved, levels] : cases) {
    pixel_buffer row({static_cast<int>(reds.size()), 1});
    for (std::size_t x = 0; x < reds.size(); ++x) {
      const auto red = static_cast<std::uint8_t>(reds[x]);
      row.pixels[x] = {red, red, red, 255};
    }
    const std::vector<pixel_buffer> made = mipmap_levels(row);
    ASSERT_EQ(made.size(), levels) << reds.size() << " wide";
    if (levels == 0) continue;
    EXPECT_EQ(made.back().size, (pixel_size{1, 1}));
    std::vector<int> found;
    for (const pixel& each : made.front().pixels) found.push_back(each.r);
    EXPECT_EQ(found, halved) << reds.size() << " wide";
  }
}

// Each channel sits in its own lane of a word, so a product that spilled into its neighbour, or
// a rounding off by one, shows in some pair of value and alpha.
TEST(picture_files, premultiplying_rounds_every_value_at_every_alpha) {
  pixel_buffer picture({256, 256});
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      const auto byte = [](int number) { return static_cast<std::uint8_t>(number); };
      // Each colour runs through all 256 values in every row of one alpha, but the three do so in
      // different orders, so that neighbours in a word differ from pixel to pixel.
      picture.at(value, alpha) = {byte(value), byte(255 - value), byte(value ^ 0x5a), byte(alpha)};
    }
  }
  const pixel_buffer straight = picture;
  premultiply(picture);
  int wrong = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const pixel before = straight.pixels[i];
    // No product falls halfway between two bytes, since twice the product is even and an odd
    // multiple of 255 is odd. How lround treats halves therefore does not matter.
    const auto times_alpha = [&](int value) {
      return static_cast<std::uint8_t>(std::lround(value * before.a / 255.0));
    };
    const pixel expected{times_alpha(before.r), times_alpha(before.g), times_alpha(before.b),
                         before.a};
    wrong += picture.pixels[i] != expected;
  }
  EXPECT_EQ(wrong, 0);
}

// The two coloured pixels lie in different squares of four. 200 / 4 gives 50 and 100 / 4 gives 25,
// in colour and alpha alike, as the clear pixels add nothing. The next level averages that pair:
// blue 12.5 becomes 13 and alpha 37.5 becomes 38.
TEST(mipmaps, average_premultiplied_squares_in_both_directions) {
  pixel_buffer picture({4, 2});
  std::ranges::fill(picture.pixels, pixel{});
  picture.at(0, 0) = {200, 0, 0, 200};
  picture.at(3, 1) = {0, 0, 100, 100};
  const std::vector<pixel_buffer> made = mipmap_levels(picture);
  ASSERT_EQ(made.size(), 2U);
  EXPECT_EQ(made[0].size, (pixel_size{2, 1}));
  EXPECT_EQ(made[0].at(0, 0), (pixel{50, 0, 0, 50}));
  EXPECT_EQ(made[0].at(1, 0), (pixel{0, 0, 25, 25}));
  EXPECT_EQ(made[1].at(0, 0), (pixel{25, 0, 13, 38}));
}

// Rounded up at each of the three steps, so that four pixels can come out brighter than their mean.
TEST(mipmaps, round_each_pair_and_then_the_two_pairs) {
  // For 1, 0, 0, 0 the pairs give 1 (from 0.5) and 0, and these again 1, though the mean is 0.25.
  // For 255, 254, 0, 1 they give 255 and 1, and then 128.
  const std::pair<std::array<int, 4>, int> cases[]{
      {{1, 0, 0, 0}, 1}, {{3, 0, 0, 0}, 1}, {{255, 254, 0, 1}, 128}, {{10, 20, 30, 40}, 25}};
  for (const auto& [reds, expected] : cases) {
    pixel_buffer square({2, 2});
    for (std::size_t i = 0; i < reds.size(); ++i) {
      square.pixels[i] = {static_cast<std::uint8_t>(reds[i]), 0, 0, 255};
    }
    const std::vector<pixel_buffer> made = mipmap_levels(square);
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0].pixels[0], (pixel{static_cast<std::uint8_t>(expected), 0, 0, 255}))
        << reds[0] << " " << reds[1] << " " << reds[2] << " " << reds[3];
  }
}

TEST(texture_variants, a_dense_screen_takes_the_hd_picture_at_the_same_size) {
  for (const int scale : {1, 2}) {
    for (const directory where : {directory::resource, directory::documents}) {
      drawing_fixture screen(scale);
      screen.write("both.png", png_of({10, 20}, red_pixel, red_pixel));
      screen.write("both-hd.png", png_of({20, 40}, blue_pixel, blue_pixel));
      screen.write("plain.png", png_of({10, 20}, red_pixel, red_pixel));
      EXPECT_EQ(screen.stage.add<image>("plain.png", where)->size, extent(10, 20));
      EXPECT_EQ(screen.stage.add<image>("both.png", where)->size, extent(10, 20));
      // The later image covers the earlier one here, so blue can come only from the -hd file.
      EXPECT_EQ(screen.shot().at(0, 0), scale == 2 ? blue_pixel : red_pixel);
    }
  }
}

// A document is examined as it is added, so its name is reported before any frame is drawn. The
// last two cases are a picture one pixel too wide and a path that leaves the folder.
TEST_F(textures, bad_files_are_reported_at_once_and_draw_nothing) {
  const std::string good = png_of({64, 64}, red_pixel, blue_pixel);
  write("empty.png", "");
  write("words.png", "<html>This is not the picture that was asked for.</html>");
  write("cut.png", good.substr(0, good.size() / 2));
  write("huge.png", png_of({largest_picture_px + 1, 1}, red_pixel, red_pixel));

  for (const char* name :
       {"absent.png", "empty.png", "words.png", "cut.png", "huge.png", "../x.png"}) {
    EXPECT_FALSE(stage.add<image>(name, extent{50, 50}, directory::documents)->is_loaded()) << name;
    EXPECT_THAT(missing(), ElementsAre(name));
  }
  EXPECT_EQ(shot().at(0, 0), black_pixel);
}

TEST_F(textures, a_damaged_resource_is_reported_once_and_as_a_mask_hides_nothing) {
  // 60 bytes keep the PNG's header, which ends at byte 33, so the damage lies behind it and comes
  // out only when the picture is decoded.
  const std::string cut = png_of({64, 64}, red_pixel, blue_pixel).substr(0, 60);
  write("cut.png", cut);
  write("cut_mask.png", cut);
  add_backdrop(white)->mask.emplace(platform, "cut_mask.png");
  stage.add_image("cut.png", {50, 50});
  stage.add_image("absent.png", {50, 50});
  // The damaged files are reported by the drawing below, and its second frame must not report them
  // again.
  EXPECT_THAT(missing(), ElementsAre("absent.png"));

  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(shot().at(0, 0), white_pixel);
  EXPECT_THAT(missing(), ElementsAre("cut_mask.png", "cut.png"));
}

TEST_F(textures, a_drawn_mask_decides_touches_without_its_file) {
  write("half_mask.png", png_of({64, 64}, white_pixel, black_pixel));
  const auto masked = add_backdrop(white);
  masked->mask.emplace(platform, "half_mask.png");
  shot();
  // From here on shows() has to answer from what the drawing kept. The mask is centred, so -16 and
  // 16 are the middles of its two halves of 32 pixels.
  platform.files().remove("half_mask.png");

  EXPECT_TRUE(masked->mask->shows({-16, 0}));
  EXPECT_FALSE(masked->mask->shows({16, 0}));
  EXPECT_THAT(missing(), ElementsAre());
}

// Unlike resources, documents of one name are not shared: the second load reads the new bytes,
// while the first image keeps the old ones. As the file is gone before the first frame, neither
// can be read again.
TEST_F(textures, a_document_is_shown_as_it_was_when_it_was_loaded) {
  write("paint.png", png_of({8, 8}, red_pixel, red_pixel));
  stage.add<image>("paint.png", directory::documents);
  write("paint.png", png_of({8, 8}, blue_pixel, blue_pixel));
  stage.add<image>("paint.png", directory::documents)->x = 20;
  platform.files().remove("paint.png");

  const pixel_buffer screen = shot();
  EXPECT_EQ(screen.at(0, 0), red_pixel);
  EXPECT_EQ(screen.at(20, 0), blue_pixel);
}

TEST_F(textures, are_shared_while_in_use_or_preloaded_whether_or_not_they_were_drawn) {
  texture_store& store = platform.textures();
  for (const char* name : {"a.png", "b.png"}) write(name, png_of({8, 4}, red_pixel, red_pixel));
  store.preload("a.png");
  for (const char* name : {"a.png", "b.png", "b.png"}) stage.add_image(name, {8, 4});
  shot();
  // b.png is used twice but held once. The memory is that of 2 x 8 x 4 = 64 pixels, with nothing
  // for smaller levels, as both are drawn at their own size.
  EXPECT_EQ(store.count(), 2);
  EXPECT_EQ(store.memory_bytes(), sizeof(pixel) * 2 * 8 * 4);

  stage.destroy_children();
  platform.step();
  // b.png went with its images, while the preload holds a.png until the release.
  EXPECT_EQ(store.count(), 1);
  store.release("a.png");
  EXPECT_EQ(store.count(), 0);
}

// Once frames are drawn, a picture is decoded in the background as it is loaded, and handed to
// OpenGL one a frame before it is shown. Drawn small later, it gets its levels from decoding it
// again, and what is drawn into a texture waits for them.
TEST_F(textures, are_uploaded_ahead_one_a_frame_and_still_drawn_small_without_shimmer) {
  renderer& output = platform.renderer();
  write("fine.png",
        png_of({200, 200}, [](int x, int) { return x % 2 ? white_pixel : black_pixel; }));
  write("other.png", png_of({8, 4}, red_pixel, blue_pixel));
  output.draw_frame();
  const auto fine = platform.textures().load("fine.png");
  const auto other = platform.textures().load("other.png");
  while (!fine->is_decoded_ahead() || !other->is_decoded_ahead()) std::this_thread::yield();

  output.draw_frame();
  // Exactly one of the two; which one is left open, as the background work may end in either
  // order.
  EXPECT_NE(fine->is_uploaded(), other->is_uploaded());
  output.draw_frame();
  EXPECT_TRUE(fine->is_uploaded() && other->is_uploaded());
  EXPECT_EQ(platform.textures().next_decoded(), nullptr);

  // At 0.4 the picture is 80 pixels wide, from about 60 to 140, so the loop below stays inside it.
  // Each screen pixel spans 2.5 stripes, and picking single ones would give uneven black and
  // white; averaging gives (0 + 255) / 2, rounded up to 128.
  const auto stripes = stage.add_image("fine.png", {200, 200}, {100.2, 100});
  stripes->set_scale(0.4);
  output.draw_frame();
  const pixel_buffer screen = shot();
  for (int x = 70; x < 130; ++x) ASSERT_THAT(screen.at(x, 100), IsColor(128, 128, 128)) << x;
}

// Drawing does not wait for a picture that another thread is still decoding: the frame takes it
// whole, and only the frames after it leave out its clear half.
TEST_F(textures, one_still_being_decoded_is_drawn_whole_rather_than_waited_for) {
  std::promise<void> go_on;
  // The shared future makes the function copyable, which a plain one would not. If drawing did
  // wait for the decoding, the 10 s would run out and is_decoding() below would be false, so the
  // test would fail instead of hanging.
  const auto decode = [file = png_of({64, 64}, pixel{}, red_pixel),
                       go_on = go_on.get_future().share()] {
    go_on.wait_for(10s);
    return decode_picture(file);
  };
  const auto picture = std::make_shared<texture>(pixel_size{64, 64}, decode);
  workers decoders(1);
  picture->decode_ahead(decoders);
  stage.add<image>(picture, extent{64, 64})->set_position({100, 100});

  const auto drawn_width = [this] {
    draw_list list{.size = {480, 320}};
    painter(list, {}, {}, true).draw(stage);
    const auto [left, right] = std::ranges::minmax(list.vertices, {}, &vertex::x);
    return right.x - left.x;
  };
  EXPECT_EQ(drawn_width(), 64);
  EXPECT_TRUE(picture->is_decoding());
  go_on.set_value();
  while (picture->is_decoding()) std::this_thread::yield();
  EXPECT_LT(drawn_width(), 64);

  const pixel_buffer screen = shot();
  // The picture spans 68 to 132, so these points lie in the middle of its red and its clear half.
  EXPECT_EQ(screen.at(116, 100), red_pixel);
  EXPECT_EQ(screen.at(84, 100), black_pixel);
}

}  // namespace
}  // namespace zumbelo
