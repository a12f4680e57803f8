#include "platform/render/picture_file.hpp"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/render/sdl_surface.hpp"

namespace zumbelo {
namespace {

/// Big-endian; bytes beyond the end count as 0.
std::int64_t number_at(std::string_view file, std::size_t at, std::size_t length) {
  std::int64_t value = 0;
  for (std::size_t i = at; i < at + length; ++i) {
    value = value << 8 | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0);
  }
  return value;
}

std::optional<pixel_size> checked_size(std::int64_t width, std::int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > largest_picture_px) return {};
  return pixel_size{static_cast<int>(width), static_cast<int>(height)};
}

struct jpeg_header {
  std::optional<pixel_size> size;
  int components = 0;
  /// Adobe's files, the usual kind among those with four inks, store every ink inverted.
  bool adobe = false;
};

jpeg_header read_jpeg_header(std::string_view file) {
  jpeg_header header;
  for (std::size_t at = 2; number_at(file, at, 1) == 0xff; at += 2 + number_at(file, at + 2, 2)) {
    const std::int64_t marker = number_at(file, at + 1, 1);
    if (marker == 0xee && file.substr(std::min(at + 4, file.size()), 5) == "Adobe") {
      header.adobe = true;
    }
    const bool starts_frame = marker >= 0xc0 && marker <= 0xc2;
    if (starts_frame) {
      header.size = checked_size(number_at(file, at + 7, 2), number_at(file, at + 5, 2));
      header.components = static_cast<int>(number_at(file, at + 9, 1));
      break;
    }
  }
  return header;
}

// SDL_image hands a picture in cyan, magenta, yellow and black over as those four bytes, which
// would be read as blue, green, red and alpha.
pixel_buffer from_inks(sdl_surface surface, bool inverted) {
  if (!surface || surface->format->BytesPerPixel != 4) {
    return premultiplied_pixels(std::move(surface));
  }
  pixel_buffer picture({surface->w, surface->h});
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    for (int x = 0; x < surface->w; ++x) {
      const std::uint8_t* ink = row + std::ptrdiff_t{4} * x;
      const auto paper = [&](int i) { return inverted ? ink[i] : 255 - ink[i]; };
      const auto light = [&](int i) {
        return static_cast<std::uint8_t>((paper(i) * paper(3) + 127) / 255);
      };
      picture.at(x, y) = {light(0), light(1), light(2), 255};
    }
  }
  return picture;
}

pixel straightened(pixel premultiplied) {
  const int alpha = premultiplied.a;
  if (alpha == 0 || alpha == 255) return premultiplied;
  const auto undo = [alpha](int value) {
    return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
  };
  return {undo(premultiplied.r), undo(premultiplied.g), undo(premultiplied.b), premultiplied.a};
}

// SDL_image would decode into a buffer of its own, and a scene's pictures would need room twice.
pixel_buffer decode_png(std::string_view file) {
  png_image reader{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&reader, file.data(), file.size())) return {};
  reader.format = PNG_FORMAT_RGBA;
  reader.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  pixel_buffer picture({static_cast<int>(reader.width), static_cast<int>(reader.height)});
  if (!png_image_finish_read(&reader, nullptr, picture.pixels.data(), 0, nullptr)) return {};
  premultiply(picture);
  return picture;
}

}  // namespace

std::optional<pixel_size> size_of_picture(std::string_view file) {
  if (file.starts_with("\xff\xd8")) return read_jpeg_header(file).size;
  if (!file.starts_with("\x89PNG\r\n\x1a\n") || file.size() < 24 || file.substr(12, 4) != "IHDR") {
    return {};
  }
  return checked_size(number_at(file, 16, 4), number_at(file, 20, 4));
}

pixel_buffer decode_picture(std::string_view file) {
  if (!size_of_picture(file)) return {};
  if (file.starts_with("\x89PNG")) return decode_png(file);
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  sdl_surface surface(IMG_Load_RW(source, SDL_TRUE));
  const jpeg_header header = read_jpeg_header(file);
  if (header.components == 4) return from_inks(std::move(surface), header.adobe);
  return premultiplied_pixels(std::move(surface));
}

std::optional<std::string> encode_picture(const pixel_buffer& picture, picture_format format) {
  std::vector<pixel> straight(picture.pixels.size());
  std::ranges::transform(picture.pixels, straight.begin(), straightened);
  const auto [width, height] = picture.size;
  const sdl_surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                               width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};

  // Even noise takes hardly more room than its pixels.
  std::string file(straight.size() * 5 + 4096, '\0');
  SDL_RWops* sink = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  const int result = format == picture_format::png
                         ? IMG_SavePNG_RW(surface.get(), sink, SDL_FALSE)
                         : IMG_SaveJPG_RW(surface.get(), sink, SDL_FALSE, 90);
  file.resize(static_cast<std::size_t>(SDL_RWtell(sink)));
  SDL_RWclose(sink);
  if (result != 0) return {};
  return file;
}

}  // namespace zumbelo
