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

}  // namespace

mipmaps mipmap_levels(const pixel_buffer& picture) {
  std::vector<pixel_buffer> levels;
  for (const pixel_buffer* above = &picture;
       !above->empty() && (above->size.width > 1 || above->size.height > 1);
       above = &levels.back()) {
    levels.push_back(half_of(*above));
  }
  return levels;
}

}  // namespace zumbelo
