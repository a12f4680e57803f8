/*
 * Copies an SDL surface into a premultiplied pixel buffer and frees the surface on return, since
 * it arrives by owning pointer.
 */
#include "platform/render/sdl_surface.hpp"

#include <SDL.h>

#include <cstring>

namespace zumbelo {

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
  // SDL may pad its rows, so the source advances by pitch while each copy takes just the visible
  // width.
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    std::memcpy(&picture.at(0, y), row, surface->w * sizeof(pixel));
  }
  premultiply(picture);
  return picture;
}

}  // namespace zumbelo
