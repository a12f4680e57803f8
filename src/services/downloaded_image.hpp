#pragma once

#include <string_view>

namespace zumbelo {

/// Whether a picture that a server names may be stored among the player's documents: a plain PNG or
/// JPEG file name that is not one of the game's own.
bool is_safe_image_name(std::string_view name);

/// Whether the bytes are a whole PNG, small enough to decode and draw.
bool is_acceptable_png(std::string_view bytes);
/// Whether they are such a PNG, or a whole JPEG.
bool is_acceptable_image(std::string_view bytes);
/// Whether they are such a picture, of a size that an icon may be.
bool is_acceptable_icon(std::string_view bytes);

}  // namespace zumbelo
