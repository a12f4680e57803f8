/*
 * Turns one table row into a display object: a sprite if the row has sheet data, a plain image
 * otherwise, with the same placement then applied to both.
 */
#include "core/image_definition.hpp"

namespace zumbelo {
namespace {

ref<image> add_sprite(const image_definition& definition, group& parent) {
  const auto& [layout, sequences] = *definition.sprite_data;
  auto made = parent.add<sprite>(definition.image, layout, sequences);
  // The sequence is chosen before playing, so playback starts in it.
  if (definition.sequence) made->set_sequence(*definition.sequence);
  if (!definition.no_autoplay) made->play();
  return made;
}

}  // namespace

ref<image> add_image(const image_definition& definition, group& parent) {
  auto made = definition.sprite_data
                  ? add_sprite(definition, parent)
                  : parent.add_image(definition.image, {definition.width, definition.height});
  made->set_position({definition.x, definition.y});
  made->set_anchor(definition.anchor_x, definition.anchor_y);
  made->rotation = definition.rotation;
  made->alpha = definition.alpha;
  made->visible = definition.visible;
  // An axis value replaces the common scale: scale 2 with scale_x 0.5 gives 0.5 across and 2 down.
  made->scale_x = definition.scale_x.value_or(definition.scale);
  made->scale_y = definition.scale_y.value_or(definition.scale);
  made->blend = definition.blend;
  made->fill = definition.tint;
  return made;
}

}  // namespace zumbelo
