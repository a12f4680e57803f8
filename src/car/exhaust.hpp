#pragma once

#include "car/car_base.hpp"

namespace zumbelo {

class emitter;

/// The smoke of a car's engine.
class car_exhaust {
 public:
  explicit car_exhaust(car_base& owner);

  /// Makes the smoke suit the stored engine.
  void init_car_smoke_particles();
  /// One second of smoke.
  void puff() const;

 private:
  car_base& car_;
  /// Null with the option `no_particles`.
  ref<emitter> pipe_;
};

}  // namespace zumbelo
