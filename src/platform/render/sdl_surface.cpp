#include "platform/render/sdl_surface.hpp"

#include <SDL.h>

#include <cstring>
#include <span>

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

void surface_deleter::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

pixel_buffer premultiplied_pixels(sdl_surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w == 0) return {};

  pixel_buffer picture({surface->w, surface->h});
  const auto* row = static_cast<const char*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    std::memcpy(&picture.at(0, y), row, surface->w * sizeof(pixel));
    for (pixel& each : std::span(&picture.at(0, y), surface->w)) each = times_alpha(each);
  }
  return picture;
}

}  // namespace zumbelo
