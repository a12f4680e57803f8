#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/channel.hpp"
#include "platform/audio/sound.hpp"
#include "platform/time/scope.hpp"
#include "platform/workers.hpp"

namespace zumbelo {

class speaker;

struct play_options {
  double volume = 1;
  /// Repeats after the first time, or `forever`.
  int loops = 0;
  milliseconds fade_in = 0ms;
  /// The number of the channel to use, which must be free; 0 takes any that is.
  int channel_number = 0;
};

/// 32 channels that follow the game clock, so they behave alike with and without a speaker.
class mixer {
 public:
  static constexpr int channel_count = 32;

  explicit mixer(runtime& platform);
  ~mixer();

  /// Starts decoding a file in the background, once however often it is asked for. A missing file
  /// is reported and gives nothing; an undecodable one is reported when it is first used.
  std::optional<sound> load(const std::string& file);
  /// 0 for a sound that cannot be decoded.
  milliseconds duration(const sound& loaded);

  /// An empty channel when none is free or the sound cannot be decoded; nothing is ever cut off.
  channel play(const sound& loaded, const play_options& options = {});

  /// Keeps the first `count` channels for those who ask for them by number.
  void reserve_channels(int count) { reserved_ = count; }
  /// The number of a free channel that is not reserved, or 0.
  int find_free_channel() const;
  /// Whatever plays on that channel now.
  channel channel_at(int number) const;

  void stop_all();
  void pause_all();
  void resume_all();

  double master_volume() const { return master_volume_; }
  void set_master_volume(double volume) { master_volume_ = volume; }

  /// One frame has passed: advances sounds and fades, and calls the completions.
  void advance();
  /// Tells the speaker what the channels do now; the last step of a frame.
  void flush();
  /// The next samples of a loopback output (see `runtime_options`), as interleaved stereo.
  std::vector<float> render(int frames);

 private:
  struct clip {
    std::string path;
    /// Read in the background from the moment of loading, so that no frame opens the file.
    std::future<std::optional<milliseconds>> reading;
    std::optional<milliseconds> length;
  };

  bool is_free(int number) const;

  runtime& platform_;
  scope tasks_{platform_};
  std::unique_ptr<speaker> speaker_;
  std::map<std::string, clip> clips_;
  std::array<std::shared_ptr<playback>, channel_count> channels_;
  /// Everything whose completion is still to come, also when its channel has been taken again.
  std::vector<std::shared_ptr<playback>> started_;
  int reserved_ = 0;
  double master_volume_ = 1;
  bool suspended_ = false;
  // Last, so that a read still under way ends before the clips go.
  workers readers_{1};
};

}  // namespace zumbelo
