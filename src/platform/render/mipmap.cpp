#include "platform/render/mipmap.hpp"

#include <algorithm>
#include <cmath>

namespace zumbelo {
namespace {

/// The two pixels of the level above that a pixel lies between along one axis, and the share of
/// the second in 256ths.
struct tap {
  int first;
  int second;
  int share;
};

std::vector<tap> taps(int from_length, int to_length) {
  std::vector<tap> found;
  for (int i = 0; i < to_length; ++i) {
    const float at = std::max(0.0F, (i + 0.5F) * from_length / to_length - 0.5F);
    const int first = std::min(static_cast<int>(at), from_length - 1);
    const auto share = static_cast<int>(std::lround((at - static_cast<float>(first)) * 256));
    found.push_back({first, std::min(first + 1, from_length - 1), share});
  }
  return found;
}

// In steps of 1/256 and rounded at each step, as llvmpipe filters, so that the levels come out
// as glGenerateMipmap makes them there.
std::uint8_t mixed(std::uint8_t top_left, std::uint8_t top_right, std::uint8_t bottom_left,
                   std::uint8_t bottom_right, const tap& across, const tap& down) {
  const auto lerp = [](int from, int to, int share) {
    return (from * 256 + (to - from) * share + 128) >> 8;
  };
  const int top = lerp(top_left, top_right, across.share);
  const int bottom = lerp(bottom_left, bottom_right, across.share);
  return static_cast<std::uint8_t>(lerp(top, bottom, down.share));
}

pixel_buffer half_of(const pixel_buffer& above) {
  pixel_buffer level({std::max(1, above.size.width / 2), std::max(1, above.size.height / 2)});
  const std::vector<tap> across = taps(above.size.width, level.size.width);
  const std::vector<tap> down = taps(above.size.height, level.size.height);
  for (int y = 0; y < level.size.height; ++y) {
    for (int x = 0; x < level.size.width; ++x) {
      const tap& h = across[x];
      const tap& v = down[y];
      const pixel a = above.at(h.first, v.first);
      const pixel b = above.at(h.second, v.first);
      const pixel c = above.at(h.first, v.second);
      const pixel d = above.at(h.second, v.second);
      level.at(x, y) = {mixed(a.r, b.r, c.r, d.r, h, v), mixed(a.g, b.g, c.g, d.g, h, v),
                        mixed(a.b, b.b, c.b, d.b, h, v), mixed(a.a, b.a, c.a, d.a, h, v)};
    }
  }
  return level;
}

/// Midway between two values of a channel, rounded up: what `mixed` makes of a share of one half.
std::uint8_t mean(std::uint8_t first, std::uint8_t second) {
  return static_cast<std::uint8_t>((first + second + 1) >> 1);
}

/// Where both sides halve exactly, every pixel lies midway between four of the level above.
pixel_buffer exact_half_of(const pixel_buffer& above) {
  pixel_buffer level({above.size.width / 2, above.size.height / 2});
  const auto width = static_cast<std::size_t>(level.size.width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(level.size.height); ++y) {
    const pixel* upper = above.pixels.data() + 4 * y * width;
    const pixel* lower = upper + 2 * width;
    pixel* out = level.pixels.data() + y * width;
    for (std::size_t x = 0; x < width; ++x) {
      const pixel a = upper[2 * x], b = upper[2 * x + 1], c = lower[2 * x], d = lower[2 * x + 1];
      out[x] = {mean(mean(a.r, b.r), mean(c.r, d.r)), mean(mean(a.g, b.g), mean(c.g, d.g)),
                mean(mean(a.b, b.b), mean(c.b, d.b)), mean(mean(a.a, b.a), mean(c.a, d.a))};
    }
  }
  return level;
}

pixel_buffer halved(const pixel_buffer& above) {
  const auto [width, height] = above.size;
  return width % 2 == 0 && height % 2 == 0 ? exact_half_of(above) : half_of(above);
}

}  // namespace

mipmaps mipmap_levels(const pixel_buffer& picture) {
  std::vector<pixel_buffer> levels;
  for (const pixel_buffer* above = &picture;
       !above->empty() && (above->size.width > 1 || above->size.height > 1);
       above = &levels.back()) {
    levels.push_back(halved(*above));
  }
  return levels;
}

}  // namespace zumbelo
