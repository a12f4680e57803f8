#pragma once

#include <string>

#include "platform/render/picture_file.hpp"

namespace zumbelo {

/// A small JPEG whose frame header claims `width` x `height`, behind a fill byte, with a second,
/// false header of 16 x 16 where a walk that took the fill byte for a marker would land.
inline std::string jpeg_behind_fill_byte(int width, int height) {
  std::string file = encode_picture(pixel_buffer({8, 8}), picture_format::jpeg).value_or("");
  const std::size_t frame = file.find("\xff\xc0");
  const auto two_bytes = [](int value) {
    return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xff)};
  };
  file.replace(frame + 5, 4, two_bytes(height) + two_bytes(width));
  file.insert(frame, "\xff");
  const std::string false_frame = "\xff\xc0" + two_bytes(17) + "\x08" + two_bytes(16) +
                                  two_bytes(16) +
                                  std::string("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
  file.resize(frame + 2 + 0xc000, '\0');
  return file + false_frame;
}

/// A picture in vector form, behind the signature of a JPEG.
inline std::string svg_behind_jpeg_signature() {
  return "\xff\xd8\xff<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6000\" height=\"5000\">"
         "<rect width=\"6000\" height=\"5000\"/></svg>";
}

}  // namespace zumbelo
