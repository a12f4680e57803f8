/*
 * Holds a picture as one flat array of pixels, row after row without padding.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace zumbelo {

/// Premultiplied.
struct pixel {
  // `premultiply` reads the four bytes as one word with red lowest, so their order must stay.
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const pixel&) const = default;
};

struct pixel_size {
  int width = 0;
  int height = 0;

  // Widened before multiplying, so that large sides do not overflow an `int`.
  std::size_t area() const { return static_cast<std::size_t>(width) * height; }
  constexpr bool operator==(const pixel_size&) const = default;
};

/// A picture in main memory, top row first.
struct pixel_buffer {
  pixel_buffer() = default;
  explicit pixel_buffer(pixel_size of_size) : size(of_size), pixels(of_size.area()) {}

  // Unchecked; in a picture 4 wide, (1, 2) is index 9.
  pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
  pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
  bool empty() const { return pixels.empty(); }

  pixel_size size;
  std::vector<pixel> pixels;
};

/// For pixels as a file holds them.
void premultiply(pixel_buffer& straight);

}  // namespace zumbelo
