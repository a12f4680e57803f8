#pragma once

#include "platform/particles/particle_system.hpp"
#include "race/race_base.hpp"

namespace zumbelo {

/// Snow, the splash in water, and the decorations whose particles trail behind the car.
class race_particles {
 public:
  explicit race_particles(race_base& race);

  /// One frame, in which the car has moved by `dx`.
  void follow_speed(double dx);
  /// Brings the trailing decorations along when the car has been put somewhere else.
  void catch_up_with_car();

  /// Of the water that the car last touched.
  double water_surface_y = 0;

 private:
  void weld_decoration(const placement& entry);
  void init_snow_particles();
  void init_water_particles();

  race_base& race_;
  particle_system& particles_;
  std::vector<ref<group>> carriers_;
  std::vector<ref<emitter>> trails_;
  ref<emitter> splash_;
};

}  // namespace zumbelo
