#pragma once

#include "car/car.hpp"
#include "garage/pictures.hpp"
#include "interface/game_interface.hpp"

namespace zumbelo {

class gas_pumps;
class paint_keeper;

/// What the garage lends to its rooms for one visit.
struct workshop {
  game_context& game;
  zumbelo::car& car;
  game_interface& ui;
  paint_keeper& paint;
  gas_pumps& pumps;
};

/// One room of the garage: a desk in front of the car, with the room's wares on it. It lies at the
/// content's origin.
class room : public game_object {
 protected:
  explicit room(const workshop& shared) : game_object(shared.game), car(shared.car), ui(shared.ui) {
    desk->add_image(garage_picture("painting_room/desk"), {704, 59});
  }

  zumbelo::car& car;
  game_interface& ui;
  const ref<group> desk = add_group(point{240, 310.5});
};

}  // namespace zumbelo
