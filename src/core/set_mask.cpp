/*
 * Picks the mask picture by screen density; half scale lets a picture with twice the pixels cover
 * the same area.
 */
#include "core/set_mask.hpp"

#include "platform/display/screen.hpp"

namespace zumbelo {

void set_mask(display_object& object, const std::string& base_path, double x_offset) {
  const bool hd = object.platform.screen().is_hd();
  object.mask.emplace(object.platform, base_path + (hd ? "-hd.png" : ".png"), hd ? 0.5 : 1);
  object.mask->x = x_offset;
}

}  // namespace zumbelo
