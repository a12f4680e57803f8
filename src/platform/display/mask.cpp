#include "platform/display/mask.hpp"

namespace zumbelo {

bitmap_mask::bitmap_mask(runtime& /*platform*/, const std::string& /*path*/, double scale)
    : scale_x(scale), scale_y(scale) {}

bool bitmap_mask::shows(point /*local*/) const {
  return true;
}

}  // namespace zumbelo
