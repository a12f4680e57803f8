#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

class car;

/// The two hooks that come down from the ceiling and lift the car in the wheel shop. Their parent
/// lies at the content's origin; at y 0 they reach the wheels.
class lifting_hooks : public base_object {
 public:
  /// The car stands at its resting place.
  lifting_hooks(context& owner, ref<car> lifted);

  bool holds_car() const { return car_home_ != nullptr; }

  /// Comes down to the wheels, sets the car down if it hangs here, and answers how long it takes.
  milliseconds down();
  void lift_car();
  /// Goes back up out of sight, and sideways by `drift` as the wall moves on.
  void go_home(double drift);

 private:
  void add_hook(int slot);
  void rise(double target_x, double target_y);
  void fade_shadow(double target, easing ease);

  ref<car> car_;
  point car_rest_;
  /// Where the car goes back to, and its place there; null unless it hangs here.
  group* car_home_ = nullptr;
  std::size_t car_depth_ = 0;
  double original_y_ = 0;
};

}  // namespace zumbelo
