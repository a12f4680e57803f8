#pragma once

#include <vector>

#include "garage/padlock.hpp"
#include "interface/game_object.hpp"

namespace zumbelo {

class belt;
class car;
class game_interface;
struct belt_place;

/// The hall in which the four cars wait on their belts for the child to choose one.
class factory_hall : public game_object {
 public:
  explicit factory_hall(game_context& owner);

  const ref<game_interface> interface;

 private:
  struct bay {
    ref<belt> strip;
    ref<image> glow;
    ref<zumbelo::car> car;
    padlock lock;
  };

  void add_wall_map(group& wall);
  void swing_map(double angle);
  void add_bay(group& floor, const belt_place& place);
  void keep_cars_in_sight();
  void touch_car(const bay& touched, bool silent);
  void select(const bay& chosen);
  void confirm(const bay& chosen);
  void roll_out(const bay& chosen);
  void store_choice(const bay& chosen);

  ref<image> map_;
  slot& map_swings_ = own_timer("map");
  slot& map_swing_ = own_transition("map");
  std::vector<bay> bays_;
  ref<group> trail_;
};

}  // namespace zumbelo
