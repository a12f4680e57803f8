#include "platform/render/pixel_buffer.hpp"

namespace zumbelo {
namespace {

/// Without a branch and in 16 bits, so that the compiler takes many pixels at once.
pixel times_alpha(pixel straight) {
  const auto scaled = [alpha = straight.a](std::uint8_t value) {
    const auto product = static_cast<std::uint16_t>(value * alpha + 127);
    return static_cast<std::uint8_t>(product / 255);
  };
  return {scaled(straight.r), scaled(straight.g), scaled(straight.b), straight.a};
}

}  // namespace

void premultiply(pixel_buffer& straight) {
  for (pixel& each : straight.pixels) each = times_alpha(each);
}

}  // namespace zumbelo
