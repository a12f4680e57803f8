#pragma once

#include <vector>

#include "core/progress/stats_data.hpp"
#include "platform/units.hpp"

namespace zumbelo {

/// What a car's body is to the physics world.
struct chassis_shape {
  /// Evens out the masses of the four cars.
  double density_divisor;
  /// The centre of the ground sensor, just under the wheels at the race's scale.
  double sensor_y;
  /// Convex pieces, in the car's art space.
  std::vector<std::vector<point>> solids;
};

extern const by_id<chassis_shape, car_count> chassis_shapes;

}  // namespace zumbelo
