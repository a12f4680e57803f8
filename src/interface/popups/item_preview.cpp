/*
 * Draws one item of any kind into a new group and scales the group to fit. The kind picks the
 * pictures, and the item's id picks the one among them. Drawing must come before scaling, because
 * the scale is worked out from the size of what was drawn.
 */
#include "interface/popups/item_preview.hpp"

#include <algorithm>

#include "car/car.hpp"
#include "car/decoration.hpp"

namespace zumbelo {
namespace {

constexpr by_id<const char*, spray_count> spray_patterns{"spray", "star", "flower", "military"};

// The ending may be a word or a number: "tank_shop", "tank" and 3 give
// images/cars_costumization/tank_shop/tank_3.png.
std::string garage_picture(std::string_view room, std::string_view name, const auto& ending) {
  return fmt::format("images/cars_costumization/{}/{}_{}.png", room, name, ending);
}

// Stacks three pictures of one size, so the order matters: the tint filled with the chosen colour,
// the pattern's gloss blended over it at half strength, and the pattern's spray picture on top.
void add_spray(group& preview, const unlock_request& item) {
  const auto add_layer = [&](std::string_view name, std::string_view layer) {
    return preview.add_image(garage_picture("painting_room", name, layer), {38, 100});
  };
  add_layer("spray", "tint")->fill = constants::colors[item.color].preview();
  const auto gloss = add_layer(spray_patterns[item.id], "add");
  gloss->blend = blend_mode::add;
  gloss->alpha = 0.5;
  add_layer(spray_patterns[item.id], "spray");
}

void draw_item(context& game, group& preview, const unlock_request& item) {
  const int id = item.id;
  switch (item.name) {
    case item_kind::spray:
      add_spray(preview, item);
      break;
    case item_kind::wheel:
      preview.add_image(constants::wheel_image(id), {100, 100});
      break;
    case item_kind::sticker:
      preview.add_image(constants::sticker_image(id), constants::stickers[id]);
      break;
    case item_kind::decoration:
      new_decoration(game, preview, id);
      break;
    case item_kind::engine:
      preview.add_image(garage_picture("engine_shop", "engine", id), constants::engines[id].size);
      break;
    case item_kind::tank:
      preview.add_image(garage_picture("tank_shop", "tank", id), constants::tanks[id].size);
      break;
    case item_kind::car:
      new_car(game, preview, {.id = id, .no_particles = true, .dont_animate = true})
          ->everything->y = -10;
      break;
  }
}

}  // namespace

ref<group> add_item_preview(context& game, group& parent, const unlock_request& item, extent room) {
  auto preview = parent.add_group();
  draw_item(game, *preview, item);
  // Takes the smallest of three scales. A drawing of 150 by 200 in a room of 100 by 80 gives 0.5,
  // 0.67 and 0.4, so 0.4 wins and the height just fits. A small drawing stays at 0.5 and is not
  // blown up to fill the room.
  preview->set_scale(
      std::min({0.5, room.width / preview->width(), room.height / preview->height()}));
  return preview;
}

}  // namespace zumbelo
