#pragma once

#include <string_view>

#include "core/sounds_def.hpp"

namespace zumbelo {

enum class car_animation {
  // clang-format off
  idle, choose_1, choose_2, next_1, next_2, wheel_1, decoration_1, decoration_2, engine_1,
  break_1, break_2, jump_1, jump_2, random_1, random_2, random_3, random_4, pick_1, fail_1,
  finish_1, sleep, stop,
  // clang-format on
};

enum class eye_state { open, half_closed, closed };
enum class mouth_state { resting, happy, surprised };
enum class brow_state { casual, angry };

/// Milliseconds, drawn anew each time.
struct delay_range {
  int shortest = 0;
  int longest = 0;
};

/// A family of sounds, numbered from 1.
using voice = sound_family;

/// What follows a pose. All but `hold` end in idle.
enum class pose_sequel { hold, wait, blink, return_blink, shake };

struct pose {
  car_animation animation;
  std::string_view name;
  eye_state eyes = eye_state::open;
  mouth_state mouth = mouth_state::resting;
  brow_state brow = brow_state::casual;
  voice sound;
  pose_sequel then = pose_sequel::hold;
  /// Before the sequels `wait` and `blink`.
  delay_range after;
};

const pose& pose_of(car_animation animation);

}  // namespace zumbelo
