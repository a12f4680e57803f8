#pragma once

#include <string>

#include "platform/display/display_object.hpp"

namespace zumbelo {

/// Masks an object with the picture `base_path` + ".png", or its "-hd" variant at half scale, in
/// place of any earlier mask.
void set_mask(display_object& object, const std::string& base_path, double x_offset = 0);

}  // namespace zumbelo
