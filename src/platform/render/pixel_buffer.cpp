#include "platform/render/pixel_buffer.hpp"

#include <bit>
#include <cstring>

namespace zumbelo {
namespace {

/// Two 16-bit products side by side, each divided by 255 and rounded, as (t + t / 256) / 256 with
/// t = product + 128.
constexpr std::uint32_t divided(std::uint32_t products) {
  const std::uint32_t rounded = products + 0x00800080;
  return ((rounded + ((rounded >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

/// Red and blue are multiplied together, green alone. Whole words, which the compiler takes
/// many at a time, where byte by byte it would shuffle them.
std::uint32_t times_alpha(std::uint32_t straight) {
  const std::uint32_t alpha = straight >> 24;
  const std::uint32_t red_blue = divided((straight & 0x00ff00ff) * alpha);
  const std::uint32_t green = divided((straight >> 8 & 0xff) * alpha);
  return red_blue | green << 8 | alpha << 24;
}

static_assert(std::endian::native == std::endian::little, "red is the lowest byte of a word");
static_assert(sizeof(pixel) == sizeof(std::uint32_t));

}  // namespace

void premultiply(pixel_buffer& straight) {
  for (pixel& each : straight.pixels) {
    std::uint32_t word = 0;
    std::memcpy(&word, &each, sizeof word);
    word = times_alpha(word);
    std::memcpy(static_cast<void*>(&each), &word, sizeof word);
  }
}

}  // namespace zumbelo
