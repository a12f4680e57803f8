#pragma once

#include <string>

#include "platform/display/affine.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

class texture;

/// A grey picture centred on its object, one pixel a unit at scale 1. White shows, black and
/// everything beyond its edges hides. A mask whose file is missing hides nothing.
class bitmap_mask {
 public:
  /// Loads exactly that resource file, without looking for a "-hd" variant.
  bitmap_mask(runtime& platform, const std::string& path, double scale = 1);

  /// Whether the mask shows a point of its object.
  bool shows(point local) const;

  /// Null when it could not be loaded.
  std::shared_ptr<texture> picture() const;
  /// From the picture, which spans 0 to 1, to the masked object.
  affine to_object() const;

  double x = 0;
  double y = 0;
  double rotation = 0;
  double scale_x = 1;
  double scale_y = 1;

 private:
  std::shared_ptr<texture> picture_;
};

}  // namespace zumbelo
