#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

/// A sound file decoded a piece at a time, for one that is too long to keep whole.
class sound_stream {
 public:
  /// Null when it is not a playable sound.
  static std::unique_ptr<sound_stream> open(const std::filesystem::path& file);
  ~sound_stream();

  int channels() const;
  int rate() const;
  void seek(milliseconds from);
  /// Up to `frames` frames of 16-bit samples, interleaved; a loop goes on from its start where
  /// the file ends. Empty at the end of a sound that does not loop.
  std::vector<std::int16_t> read(std::size_t frames, bool loop);

 private:
  struct parts;
  explicit sound_stream(std::unique_ptr<parts> opened);

  std::unique_ptr<parts> parts_;
};

}  // namespace zumbelo
