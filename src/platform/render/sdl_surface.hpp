#pragma once

#include <memory>

#include "platform/render/pixel_buffer.hpp"

struct SDL_Surface;

namespace zumbelo {

struct surface_deleter {
  void operator()(SDL_Surface* surface) const;
};
using sdl_surface = std::unique_ptr<SDL_Surface, surface_deleter>;

/// Empty for a null surface.
pixel_buffer premultiplied_pixels(sdl_surface surface);

}  // namespace zumbelo
