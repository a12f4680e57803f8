#pragma once

#include "car/car_base.hpp"
#include "car/exhaust.hpp"
#include "car/face.hpp"
#include "car/outfit.hpp"
#include "car/paint.hpp"
#include "car/rig.hpp"

namespace zumbelo {

/// One of the four cars, as the child has built it. Its origin lies on the ground under the wheels.
class car : public car_base {
 public:
  car(context& owner, car_options chosen);

  car_paint paint{*this};
  car_face face{*this};
  car_outfit outfit{*this};
  car_exhaust exhaust{*this};
  /// Only with the option `body`.
  std::optional<car_rig> rig;

  /// Only with the option `shadow`; `shadow_home` is its place in `everything`.
  ref<image> shadow;
  point shadow_home;

  int engine_id() const { return record().engine; }
  /// Slot 1 is the rear wheel, 2 the front one.
  const ref<image>& wheel(int slot) const { return wheels_[slot]; }

  /// Each fits the part and saves the choice.
  void draw_wheel(int slot, int wheel_id);
  void add_engine(int engine);
  void add_tank(int tank);

  /// Rolls the wheels as for a drive of that time, backwards when it is negative.
  void animate_move_for(milliseconds time, bool silent = false);
  /// Drives to that x, and answers how long it takes.
  milliseconds move_to(double target_x);

 private:
  void stand_on_ground();
  void draw_shading();

  by_id<ref<image>, 2> wheels_;
  slot& move_ = own_transition("move");
};

/// Makes a car on top of `parent`.
ref<car> new_car(context& game, group& parent, car_options options);

}  // namespace zumbelo
