#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/units.hpp"

namespace zumbelo {

/// The sound device with its voices. It only makes noise: what plays and for how long is decided
/// by the mixer. Files are decoded on a thread of its own, and a long one, such as the music, is
/// read as it plays so that it never lies in memory whole.
class speaker {
 public:
  static constexpr int loopback_rate = 44100;
  /// How long a stopped or paused voice takes to fall silent: cutting a wave off clicks.
  static constexpr milliseconds release_time = 15ms;

  /// The default device, or null without one. A loopback device is heard only through `render`.
  static std::unique_ptr<speaker> open(int voices, bool loopback);
  ~speaker();

  /// Queues a file for decoding, once however often it is asked for.
  void prepare(const std::filesystem::path& file);
  /// Puts a prepared file on a voice, not yet sounding; false while it is still being decoded.
  bool cue(int voice, const std::filesystem::path& file, milliseconds from, bool loop);
  void set_gain(int voice, float gain);
  void set_running(int voice, bool running);
  void stop(int voice);
  /// Stops a voice after `release_time`, fading as it goes; the voice is free at once.
  void release(int voice);
  /// Game time has passed: released voices that have faded out go quiet.
  void age(milliseconds time);
  /// Tops up the voices that play a long sound from its file; once a frame, before it is heard.
  void pump();

  /// The next `frames` of a loopback output as interleaved stereo, not limited in any way.
  std::vector<float> render(int frames);

 private:
  struct parts;
  explicit speaker(std::unique_ptr<parts> opened);

  std::unique_ptr<parts> parts_;
};

}  // namespace zumbelo
