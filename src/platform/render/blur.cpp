#include "platform/render/blur.hpp"

#include <algorithm>
#include <array>

namespace zumbelo {
namespace {

/// Averages along each row and writes it as a column, so that a second call does the other axis.
pixel_buffer average_rows_into_columns(const pixel_buffer& picture, int radius) {
  const auto [width, height] = picture.size;
  pixel_buffer turned({height, width});
  for (int y = 0; y < height; ++y) {
    std::array<int, 4> sum{};
    const auto add = [&, last = width - 1](int x, int weight) {
      const pixel p = picture.at(std::clamp(x, 0, last), y);
      sum = {sum[0] + weight * p.r, sum[1] + weight * p.g, sum[2] + weight * p.b,
             sum[3] + weight * p.a};
    };
    const auto mean = [&](int channel) {
      return static_cast<std::uint8_t>((sum[channel] + radius) / (2 * radius + 1));
    };
    for (int x = -radius; x <= radius; ++x) add(x, 1);
    for (int x = 0; x < width; ++x) {
      turned.at(y, x) = {mean(0), mean(1), mean(2), mean(3)};
      add(x - radius, -1);
      add(x + radius + 1, 1);
    }
  }
  return turned;
}

}  // namespace

pixel_buffer blur(pixel_buffer picture, double width_px) {
  // Three boxes in a row along each axis can hardly be told from a bell.
  const int radius = static_cast<int>(std::clamp(width_px / 6, 1.0, 128.0));
  for (int pass = 0; pass < 6; ++pass) picture = average_rows_into_columns(picture, radius);
  return picture;
}

}  // namespace zumbelo
