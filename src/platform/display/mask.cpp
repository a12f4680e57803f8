/*
 * Tests points of an object against a grey picture that is laid over it by position, rotation and
 * scale.
 */
#include "platform/display/mask.hpp"

#include <cmath>

#include "platform/render/texture.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {

bitmap_mask::bitmap_mask(runtime& platform, const std::string& path, double scale)
    : scale_x(scale), scale_y(scale), picture_(platform.textures().load_exact(path)) {
  // A touch reads the mask's pixels, and decoding them anew in that frame would stall it.
  if (picture_) picture_->keeps_pixels = true;
}

std::shared_ptr<texture> bitmap_mask::picture() const {
  return picture_ && !picture_->is_broken() ? picture_ : nullptr;
}

affine bitmap_mask::to_object() const {
  // The right-hand step runs first: in a picture 200 wide, 0.75 becomes 50, which is then scaled,
  // turned and moved. Needs a picture that is not null.
  return affine::placing({x, y}, rotation, scale_x, scale_y) *
         affine::stretching(whole_picture, bounds::around({}, picture_->size()));
}

bool bitmap_mask::shows(point local) const {
  if (!picture_) return true;
  const point at = to_object().inverse() * local;
  // Being below 1 also keeps the pixel index below the width and height. A broken picture shows
  // even the points outside it.
  if (!(at.x >= 0 && at.x < 1 && at.y >= 0 && at.y < 1)) return picture_->is_broken();
  const pixel_buffer& grey = picture_->pixels();
  return grey.empty() || grey.at(static_cast<int>(at.x * grey.size.width),
                                 static_cast<int>(at.y * grey.size.height))
                                 .r >= 128;
}

}  // namespace zumbelo
