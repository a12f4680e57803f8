#pragma once

#include <vector>

#include "platform/render/pixel_buffer.hpp"

namespace zumbelo {

using mipmaps = std::vector<pixel_buffer>;

/// The smaller copies that a picture is sampled from when drawn small, from half its size down to
/// one pixel. Each pixel of a level is the level above, filtered at the pixel's centre.
mipmaps mipmap_levels(const pixel_buffer& picture);

}  // namespace zumbelo
