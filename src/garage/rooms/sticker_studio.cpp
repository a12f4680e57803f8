/*
 * Fills a shelf with stickers and lets copies of them be dragged onto the car. A pull at the shelf
 * makes a new loose image, while a touch on a sticker that is already on the car takes that one
 * off; both go through `carry` and end in `drop`. There the sticker joins the car's outfit if it
 * touches the car, and the loose image is destroyed once it has faded.
 */
#include "garage/rooms/sticker_studio.hpp"

#include "garage/rooms/shelf.hpp"
#include "garage/touches.hpp"

namespace zumbelo {
namespace {

constexpr double sticker_shelf_scale = 0.8;

/// The corners of a box and the middles of its edges, in halves of its size.
constexpr std::array<point, 8> rim_points{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

sticker_studio::sticker_studio(const workshop& shared) : room(shared) {
  const auto stickers = desk->add<shelf>(app, 110);
  stickers->y = -26;
  shelf_row row(app.utils.get_safe_offset(), 35);
  for (const int id :
       sorted_by_price(app.stats.data.prices.stickers, constants::orders::stickers)) {
    add_to_shelf(*stickers, row, id);
  }
  // The length is known only after the loop, because each `place` moves the row's end.
  stickers->set_content_length(row.end());
  stickers->scroll_to(-10, 1s);

  listen<touched_sticker>([this](const touched_sticker& picked) { pick_off(picked); });
}

void sticker_studio::add_to_shelf(shelf& stickers, shelf_row& row, int id) {
  const extent size = constants::stickers[id] * sticker_shelf_scale;
  const auto item = stickers.content().add_group({row.place(size.width), 20});
  add_desk_shadow(*item, 0.9 * size.width, 50);
  item->add_image(constants::sticker_image(id), size, {0, 40})->anchor_y = 1;
  const padlock lock(ui, item_kind::sticker, id, *item, {size.width / 2, 25 - size.height / 2});
  // The shelf keeps its own picture. What is dragged is a new image in full size, not at
  // `sticker_shelf_scale`.
  stickers.offer(*item, lock, [this, id](const touch_event& touch) {
    carry(*add_image(constants::sticker_image(id), constants::stickers[id]), id, touch);
  });
}

void sticker_studio::pick_off(const touched_sticker& picked) {
  car.outfit.remove_sticker(picked.sticker);
  move_in_place(picked.target, *this);
  // The offset is measured after the move, when the target's position and the touch share the
  // room's coordinates. A sticker at x 210 that is grabbed at 200 stays 10 to the right of the
  // finger.
  carry(*picked.target, picked.sticker.id, picked.touch,
        picked.target->position() - picked.touch.position);
}

void sticker_studio::carry(image& loose, int id, const touch_event& touch, point offset) {
  start_drag(loose, touch,
             {.offset = offset, .on_drop = [this, &loose, id](point) { drop(loose, id); }});
}

// The loose sticker fades either way: on the car, the car's own copy shows through it.
void sticker_studio::drop(image& loose, int id) {
  const bool sticks = touches_car(loose);
  if (sticks) car.outfit.add_sticker(car.stickers->content_to_local(loose.position()), id);
  app.sounds.play_sound(sticks ? sound_id::put_on_sticker : sound_id::fade_away);
  loose.transition =
      loose.tween_to({.time = 250ms, .alpha = 0, .on_complete = [&loose] { loose.destroy(); }});
}

// One rim point on the car is enough, so a sticker may hang over the edge. With its centre at
// (100, 50) and a size of 40 by 20, the corners tested run from (80, 40) to (120, 60).
bool sticker_studio::touches_car(const image& loose) const {
  const point centre = car.stickers->content_to_local(loose.position());
  const extent half = loose.size * 0.5;
  return std::ranges::any_of(rim_points, [&](point rim) {
    return constants::is_on_car(car.id, centre + point{rim.x * half.width, rim.y * half.height});
  });
}

}  // namespace zumbelo
