#include "platform/render/coverage.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zumbelo {
namespace {

/// A solid peak, as wide at its foot as the picture, on clear sky.
pixel_buffer peak(pixel_size size) {
  pixel_buffer picture(size);
  for (int y = 0; y < size.height; ++y) {
    const int half_width = size.width * (y + 1) / size.height / 2;
    for (int x = size.width / 2 - half_width; x < size.width / 2 + half_width; ++x) {
      picture.at(x, y) = {90, 80, 70, 255};
    }
  }
  return picture;
}

double area(const bounds& piece) {
  return piece.is_empty() ? 0 : piece.width() * piece.height();
}

TEST(coverage, holds_each_pixel_that_is_not_clear_once) {
  const pixel_buffer picture = peak({300, 200});
  const coverage found = coverage_of(picture);
  std::vector<bounds> pieces = found.opaque;
  pieces.insert(pieces.end(), found.translucent.begin(), found.translucent.end());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      ASSERT_EQ(area(pieces[i].overlap(pieces[j])), 0) << i << " and " << j;
    }
  }
  for (int y = 0; y < picture.size.height; ++y) {
    for (int x = 0; x < picture.size.width; ++x) {
      if (picture.at(x, y).a == 0) continue;
      const point centre{(x + 0.5) / picture.size.width, (y + 0.5) / picture.size.height};
      ASSERT_TRUE(
          std::ranges::any_of(pieces, [&](const bounds& piece) { return piece.contains(centre); }))
          << x << ", " << y;
      ASSERT_TRUE(found.visible.contains(centre)) << x << ", " << y;
    }
  }
}

// Only a piece that covers a whole 64 x 64 tile of the rasteriser lets it skip what lies beneath.
TEST(coverage, fills_a_solid_shape_with_large_pieces_first) {
  const coverage found = coverage_of(peak({512, 256}));
  const auto largest = std::ranges::max(found.opaque, {}, area);
  EXPECT_GE(largest.width() * 512, 192);
  EXPECT_GE(largest.height() * 256, 96);
}

// Each piece costs a little to draw, as much as a few clear cells do.
TEST(coverage, joins_the_rows_of_a_soft_slope_into_few_pieces) {
  pixel_buffer picture({256, 256});
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < y; ++x) picture.at(x, y) = {40, 30, 20, 100};
  }
  const coverage found = coverage_of(picture);
  EXPECT_TRUE(found.opaque.empty());
  EXPECT_LE(found.translucent.size(), 8) << "of 16 rows";
}

}  // namespace
}  // namespace zumbelo
