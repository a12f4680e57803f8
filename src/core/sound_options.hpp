#pragma once

#include <optional>

#include "platform/units.hpp"

namespace zumbelo {

/// How a sound effect is to be played: what every object passes on when it plays one.
struct sound_options {
  /// The sound's own volume when absent.
  std::optional<double> volume;
  /// Repeats after the first time, or `forever`.
  int loops = 0;
  milliseconds fade_in = 0ms;
  /// The number of the channel to use; 0 takes any that is free.
  int channel_number = 0;
};

}  // namespace zumbelo
