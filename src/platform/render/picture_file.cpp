#include "platform/render/picture_file.hpp"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>

#include "platform/render/jpeg_reader.hpp"
#include "platform/render/sdl_surface.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpeg_signature = "\xff\xd8\xff";

bool is_allowed(pixel_size size) {
  return std::min(size.width, size.height) >= 1 &&
         std::max(size.width, size.height) <= largest_picture_px;
}

/// Reads the header the way `decode_png` does, and lets the reader go again.
struct png_header {
  explicit png_header(std::string_view file) {
    ok = png_image_begin_read_from_memory(&reader, file.data(), file.size()) != 0;
  }
  png_header(const png_header&) = delete;
  png_header& operator=(const png_header&) = delete;
  ~png_header() { png_image_free(&reader); }

  pixel_size size() const {
    return ok ? pixel_size{static_cast<int>(reader.width), static_cast<int>(reader.height)}
              : pixel_size{};
  }

  png_image reader{.version = PNG_IMAGE_VERSION};
  bool ok = false;
};

pixel straightened(pixel premultiplied) {
  const int alpha = premultiplied.a;
  if (alpha == 0 || alpha == 255) return premultiplied;
  const auto undo = [alpha](int value) {
    return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
  };
  return {undo(premultiplied.r), undo(premultiplied.g), undo(premultiplied.b), premultiplied.a};
}

// The size is checked before a pixel is allocated, so a small file that claims a vast picture
// costs nothing.
pixel_buffer decode_png(std::string_view file) {
  png_header header(file);
  if (!is_allowed(header.size())) return {};
  png_image& reader = header.reader;
  reader.format = PNG_FORMAT_RGBA;
  reader.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  pixel_buffer picture(header.size());
  if (!png_image_finish_read(&reader, nullptr, picture.pixels.data(), 0, nullptr)) return {};
  premultiply(picture);
  return picture;
}

}  // namespace

// Only the two formats that the game makes and downloads are decoded, each by its own signature:
// a decoder that guesses would take other formats, at whatever size they ask for.
std::optional<pixel_size> size_of_picture(std::string_view file) {
  std::optional<pixel_size> size;
  if (file.starts_with(png_signature)) size = png_header(file).size();
  if (file.starts_with(jpeg_signature)) size = jpeg_size(file);
  if (!size || !is_allowed(*size)) return std::nullopt;
  return size;
}

pixel_buffer decode_picture(std::string_view file) {
  if (file.starts_with(png_signature)) return decode_png(file);
  if (file.starts_with(jpeg_signature)) return decode_jpeg(file, largest_picture_px);
  return {};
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
