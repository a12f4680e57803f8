/*
 * Sets the tanks out on one line and fits the one that is touched. An unlocked tank goes straight
 * to `fit`; a locked one hands `fit` to its padlock's offer. `fit` updates the car, the glow and
 * the sound, then sends for the pump.
 */
#include "garage/rooms/tank_shop.hpp"

#include "garage/gas_pumps.hpp"
#include "garage/touches.hpp"

namespace zumbelo {

tank_shop::tank_shop(const workshop& shared) : upgrade_shop(shared), pumps_(shared.pumps) {
  for (int id = 1; id <= stands.size(); ++id) add_tank(id);
  show_fitted(car.record().tank);
}

void tank_shop::add_tank(int id) {
  const auto [at_x, size] = constants::tanks[id];
  // All stand on the same line as the last, which is the tallest.
  const double lowered = (constants::tanks[upgrade_count].size.height - size.height) / 2;
  // The shadow's offset takes back what the stand is lowered, so the shadows share one line. A
  // tank 80 high beside a last one of 120 is lowered by 20.
  const auto stand =
      add<upgrade_stand>(app, fmt::format("tank_shop/tank_{}", id), size, point{}, 58 - lowered);
  stand->set_position({at_x, content_height - 80 + lowered});
  stand->part->to_front();
  const padlock lock(ui, item_kind::tank, id, *stand, {-5, 0});
  on_finger_down(*stand, [=, this] {
    app.sounds.buttonSound();
    if (lock.is_locked()) return lock.offer([=, this] { fit(id); });
    fit(id);
  });
  stands[id] = stand;
}

void tank_shop::fit(int id) {
  car.face.set_animation(car_animation::engine_1);
  car.add_tank(id);
  show_fitted(id);
  replace_sound(sound_id::gas_tank);
  pumps_.serve(id);
}

}  // namespace zumbelo
