#pragma once

#include "platform/render/pixel_buffer.hpp"

namespace zumbelo {

/// Close to a Gaussian blur that many pixels wide; the time does not depend on the width.
pixel_buffer blur(pixel_buffer picture, double width_px);

}  // namespace zumbelo
