#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/units.hpp"

namespace zumbelo {

/// A decoded sound: mono or interleaved stereo.
struct pcm {
  int channels = 1;
  int rate = 0;
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

/// How long a sound file plays, from its header alone; nothing when it is not a playable sound.
std::optional<milliseconds> read_sound_length(const std::filesystem::path& file);

/// Decodes a whole sound file. A lossy one may overshoot the range of -1 to 1.
std::optional<pcm> decode_sound(const std::filesystem::path& file);

}  // namespace zumbelo
