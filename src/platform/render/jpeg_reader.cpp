#include "platform/render/jpeg_reader.hpp"

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>

namespace zumbelo {
namespace {

/// Ordinary progressive files have about ten; each one more is another pass over every pixel.
constexpr int most_scans = 64;
/// Beyond the picture itself, for tables and rows of the decoder's own.
constexpr long spare_decoder_bytes = 16L << 20;

/// One decoder. A fault inside it jumps back to `failed`, as the library expects of its caller.
struct jpeg_session {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};

  jpeg_session() {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr common) {
      std::longjmp(static_cast<jpeg_session*>(common->client_data)->failed, 1);
    };
    // A damaged file is nothing to tell the player about.
    errors.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&info);
    info.client_data = this;
    progress.progress_monitor = [](j_common_ptr common) {
      const auto* decoder = reinterpret_cast<j_decompress_ptr>(common);
      if (decoder->input_scan_number > most_scans) common->err->error_exit(common);
    };
    info.progress = &progress;
  }
  jpeg_session(const jpeg_session&) = delete;
  jpeg_session& operator=(const jpeg_session&) = delete;
  ~jpeg_session() { jpeg_destroy_decompress(&info); }
};

bool has_four_inks(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

bool is_drawable(const jpeg_decompress_struct& info) {
  const J_COLOR_SPACE space = info.jpeg_color_space;
  return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB || has_four_inks(info);
}

// The decoder hands four inks over as they are; Adobe's files, the usual kind, store them
// inverted.
void print_inks(pixel_buffer& picture, bool inverted) {
  for (pixel& ink : picture.pixels) {
    const auto paper = [&](std::uint8_t amount) { return inverted ? amount : 255 - amount; };
    const auto light = [&](std::uint8_t amount) {
      return static_cast<std::uint8_t>((paper(amount) * paper(ink.a) + 127) / 255);
    };
    ink = {light(ink.r), light(ink.g), light(ink.b), 255};
  }
}

// Reads the header into `size`, and with a `picture` the pixels too. A fault jumps back into the
// middle of this function, so nothing in it may need destroying.
bool read(jpeg_session& session, std::string_view file, int most, pixel_size& size,
          pixel_buffer* picture) {
  jpeg_decompress_struct& info = session.info;
  if (setjmp(session.failed) != 0) return false;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()),
               static_cast<unsigned long>(file.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !is_drawable(info)) return false;
  size = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
  if (size.width < 1 || size.height < 1 || size.width > most || size.height > most) return false;
  if (picture == nullptr) return true;

  info.out_color_space = has_four_inks(info) ? JCS_CMYK : JCS_EXT_RGBA;
  info.mem->max_memory_to_use =
      static_cast<long>(size.area() * 2 * info.num_components) + spare_decoder_bytes;
  *picture = pixel_buffer(size);
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(&picture->at(0, static_cast<int>(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (has_four_inks(info)) print_inks(*picture, info.saw_Adobe_marker != FALSE);
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<pixel_size> jpeg_size(std::string_view file) {
  jpeg_session session;
  pixel_size size;
  if (!read(session, file, JPEG_MAX_DIMENSION, size, nullptr)) return std::nullopt;
  return size;
}

pixel_buffer decode_jpeg(std::string_view file, int most) {
  jpeg_session session;
  pixel_size size;
  pixel_buffer picture;
  if (!read(session, file, most, size, &picture)) return {};
  return picture;
}

}  // namespace zumbelo
