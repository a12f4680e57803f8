#pragma once

namespace zumbelo {

/// The garage's rooms, numbered as the steps of a visit in the order the car passes them. The
/// garage counts its step up and down, so these stay plain numbers.
enum garage_step : int {
  painting_step = 1,
  wheel_step,
  sticker_step,
  decoration_step,
  engine_step,
  tank_step,
};

inline constexpr int garage_room_count = tank_step;

}  // namespace zumbelo
