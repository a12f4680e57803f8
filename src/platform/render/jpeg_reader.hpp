#pragma once

#include <optional>
#include <string_view>

#include "platform/render/pixel_buffer.hpp"

namespace zumbelo {

/// The size that `decode_jpeg` would give, read by the same decoder; absent when its header is
/// damaged or it is of a kind the game does not draw.
std::optional<pixel_size> jpeg_size(std::string_view file);

/// Straight colours; empty when the header is damaged, the size is beyond `most`, or the picture
/// asks for too much work. A file that stops early keeps the rows that it has.
pixel_buffer decode_jpeg(std::string_view file, int most);

}  // namespace zumbelo
