#pragma once

#include <functional>
#include <memory>

#include "platform/time/scope.hpp"

namespace zumbelo {

class playback;

/// One playing of a sound on a mixer channel. Once that is over every call is harmless, so a
/// channel that was kept too long never touches the next sound with the same number.
class channel {
 public:
  channel() = default;
  explicit channel(std::weak_ptr<playback> playing) : playback_(std::move(playing)) {}

  /// True until the sound has ended or been stopped, also while it is paused.
  bool is_active() const { return number() != 0; }
  explicit operator bool() const { return is_active(); }
  bool is_playing() const { return is_active() && !is_paused(); }
  bool is_paused() const;
  /// From 1; 0 when nothing plays.
  int number() const;

  void stop() const;
  void pause() const { set_paused(true); }
  void resume() const { set_paused(false); }
  void set_paused(bool paused) const;

  double volume() const;
  /// Also ends a running fade.
  void set_volume(double volume) const { fade_to(volume, 0ms); }
  /// The sound plays on, even at volume 0.
  void fade_to(double volume, milliseconds time) const;
  /// Fades to silence and stops.
  void fade_out(milliseconds time) const;

  /// Calls back at the start of a frame once the sound has ended or been stopped.
  handle on_complete(scope& owner, std::function<void()> callback) const;

 private:
  std::shared_ptr<playback> lock() const;

  std::weak_ptr<playback> playback_;
};

}  // namespace zumbelo
