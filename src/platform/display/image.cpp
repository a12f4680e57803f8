/*
 * Draws a texture stretched or tiled over a rectangle centred on the object's origin.
 */
#include "platform/display/image.hpp"

#include "platform/render/painter.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {

image::image(runtime& owner_platform, const std::string& path, extent drawn_size, directory where)
    : shape(owner_platform),
      size(drawn_size),
      path_(path),
      picture_(platform.textures().load(path, where)) {}

image::image(runtime& owner_platform, const std::string& path, directory where)
    : image(owner_platform, path, {}, where) {
  // The size is known only once the other constructor has loaded the picture. Without a picture it
  // stays empty.
  if (picture_) size = picture_->size();
}

image::image(runtime& owner_platform, std::shared_ptr<texture> picture, extent drawn_size)
    : shape(owner_platform), size(drawn_size), picture_(std::move(picture)) {}

bool image::is_loaded() const {
  return picture_ && !picture_->is_broken();
}

void image::draw(painter& with) const {
  if (!picture_) return;
  // Counted in pictures, around the middle: a width of 100 with tiles of 40 shows 2.5 of them,
  // from -0.75 to 1.75.
  const bounds part =
      tile ? bounds::around({0.5, 0.5}, {size.width / tile->width, size.height / tile->height})
           : part_;
  with.draw_picture(*picture_, bounds::around({}, size), *this, part);
}

}  // namespace zumbelo
