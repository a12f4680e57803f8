#include "garage/rooms/engine_shop.hpp"

#include "garage/touches.hpp"
#include "interface/touch_blocker.hpp"

namespace zumbelo {
namespace {

constexpr int swings_per_shake = 6;
/// Where the engines' shadows lie, in the desk.
constexpr double floor_y = -10;
/// Kept free between the row and the edge of what the child can see.
constexpr double edge_margin = 5;

/// The row is laid out for a wide screen. Where the screen, or the part of it that is not cut out,
/// is narrower, the whole row shrinks towards the middle, so that no engine is cut off.
double row_scale(const context& game) {
  const constants::shelf_upgrade& first = constants::engines[1];
  const constants::shelf_upgrade& last = constants::engines[upgrade_count];
  const double reach = std::max(content_centre.x - (first.x - first.size.width / 2),
                                last.x + last.size.width / 2 - content_centre.x);
  const double inset = game.utils.get_safe_offset() + edge_margin;
  const bounds& edges = game.edges();
  const double room =
      std::min(content_centre.x - edges.left - inset, edges.right - inset - content_centre.x);
  return std::min(1.0, room / reach);
}

}  // namespace

engine_shop::engine_shop(const workshop& shared) : upgrade_shop(shared) {
  const double scale = row_scale(app);
  for (int id = 1; id <= stands.size(); ++id) add_engine(id, scale);
  show_fitted(car.record().engine);
}

void engine_shop::add_engine(int id, double scale) {
  const auto [at_x, size] = constants::engines[id];
  const auto stand = desk->add<upgrade_stand>(app, fmt::format("engine_shop/engine_{}", id), size,
                                              point{0, 48 - size.height / 2}, 50);
  const padlock lock(ui, item_kind::engine, id, *stand,
                     {stand->width() / 2 - 30 + id, -stand->height() / 2 + 10 - id});
  stand->set_scale(scale);
  stand->set_position({(at_x - content_centre.x) * scale, floor_y - 50 * scale});
  on_finger_down(*stand, [=, this] { touch(id, lock); });
  stands[id] = stand;
}

void engine_shop::touch(int id, const padlock& lock) {
  replace_sound(member(sound_families::touch_engine, id));
  shake(id, 1);
  if (lock.is_locked()) return offer_after_roar(id, lock);

  show_fitted(id);
  car.face.set_animation(car_animation::engine_1);
  car.add_engine(id);
  car.exhaust.puff();
}

// Touches wait meanwhile, or the popup could open in another room.
void engine_shop::offer_after_roar(int id, const padlock& lock) {
  roar_ = after(500ms, [=, this, roaring = ui.blocker().hold(*this)] {
    roaring.cancel();
    stands[id]->shaking.cancel();
    stands[id]->part->rotation = 0;
    lock.offer([=, this] { touch(id, lock); });
  });
}

// Bigger engines shake faster. The car's own goes on trembling, ever more faintly.
void engine_shop::shake(int id, double factor, int swing) {
  const auto go_on = [=, this] {
    if (swing + 1 < swings_per_shake) return shake(id, factor, swing + 1);
    if (id == car.record().engine) shake(id, factor * 0.9);
  };
  group& engine = *stands[id]->part;
  const milliseconds time = swing == 0 ? (1 - engine.rotation) * 25ms : 50ms;
  stands[id]->shaking = engine.tween_to({.time = time * (1 - id / 10.0) * factor,
                                         .rotation = swing % 2 == 0 ? factor : -factor,
                                         .on_complete = go_on});
}

}  // namespace zumbelo
