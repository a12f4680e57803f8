#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/pixel_buffer.hpp"

namespace zumbelo {

/// The longest side of any picture.
inline constexpr int largest_picture_px = 4096;

/// As the decoder reads it from the header of a PNG or JPEG file; absent for anything else, or a
/// picture that is too large.
std::optional<pixel_size> size_of_picture(std::string_view file);

/// Empty when `size_of_picture` refuses the file, or it is damaged.
pixel_buffer decode_picture(std::string_view file);

enum class picture_format { png, jpeg };

/// The content of a file; a PNG decodes to exactly the same pixels.
std::optional<std::string> encode_picture(const pixel_buffer& picture, picture_format format);

}  // namespace zumbelo
