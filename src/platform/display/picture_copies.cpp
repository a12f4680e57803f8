/*
 * Draws one shared texture at many places, each with a transform worked out once when the copy is
 * added.
 */
#include "platform/display/picture_copies.hpp"

#include "platform/render/painter.hpp"
#include "platform/render/texture_store.hpp"

namespace zumbelo {

picture_copies::picture_copies(runtime& owner_platform, const std::string& path)
    : batch(owner_platform), picture_(platform.textures().load(path)) {}

void picture_copies::add(extent size, point at, double rotation, point anchor) {
  const bounds box = bounds::around({}, size);
  // The anchor's offset from the centre: 0 across a width of 100 gives -50.
  const point pivot{(anchor.x - 0.5) * size.width, (anchor.y - 0.5) * size.height};
  const affine placed = affine::placing(at, rotation, 1, 1, pivot);
  // The piece keeps its untransformed box for drawing, while the batch is given the box as placed.
  add_piece({placed, box}, placed * box);
}

void picture_copies::draw(painter& with) const {
  if (!picture_) return;
  for (const picture_copy& each : pieces())
    with.draw_picture(*picture_, each.placed, each.box, *this);
}

}  // namespace zumbelo
