#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/time/listener_list.hpp"

namespace zumbelo {

/// One sound under way on the game clock: its position, its volume and who waits for its end.
class playback {
 public:
  playback(int number, std::string path, milliseconds length, const play_options& options);

  int number() const { return number_; }
  double volume() const { return volume_; }
  bool is_over() const { return over_; }
  /// Over before its end, because it was stopped or faded out.
  bool was_cut() const { return cut_; }

  void stop() { over_ = cut_ = true; }
  void fade_to(double volume, milliseconds time, bool then_stop);

  /// One frame has passed.
  void advance();
  /// Brings this channel's voice into line. A sound that is still being decoded joins in later.
  void sound_on(speaker& output, double master_volume, bool suspended);

  bool paused = false;
  listener_list<> completion;

 private:
  struct fade {
    double from;
    double to;
    milliseconds time;
    bool then_stop;
    milliseconds elapsed{};
  };

  void apply_fade();

  int number_;
  std::string path_;
  milliseconds length_;
  int loops_;
  milliseconds position_{};
  double volume_ = 0;
  std::optional<fade> fade_;
  /// How long the paused voice has been fading, so that it is given the time to fall silent.
  milliseconds hushed_for_{};
  bool hushed_ = false;
  bool cued_ = false;
  bool over_ = false;
  bool cut_ = false;
};

}  // namespace zumbelo
