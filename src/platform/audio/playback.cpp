#include "platform/audio/playback.hpp"

#include <algorithm>

#include "platform/audio/speaker.hpp"

namespace zumbelo {

playback::playback(int number, std::string path, milliseconds length, const play_options& options)
    : number_(number), path_(std::move(path)), length_(length), loops_(options.loops) {
  fade_to(options.volume, options.fade_in, false);
}

void playback::fade_to(double volume, milliseconds time, bool then_stop) {
  fade_ = {
      .from = volume_, .to = std::clamp(volume, 0.0, 1.0), .time = time, .then_stop = then_stop};
  apply_fade();
}

void playback::apply_fade() {
  // Sums of frame times are not exact.
  if (fade_->elapsed + 1us < fade_->time) {
    volume_ = fade_->from + (fade_->to - fade_->from) * (fade_->elapsed / fade_->time);
    return;
  }
  volume_ = fade_->to;
  if (fade_->then_stop) stop();
  fade_.reset();
}

void playback::advance() {
  // A fade runs on through a pause, so that a paused channel that was faded out comes free.
  if (fade_) {
    fade_->elapsed += frame_time;
    apply_fade();
  }
  if (paused) {
    if (hushed_) hushed_for_ += frame_time;
    return;
  }
  position_ += frame_time;
  while (!over_ && position_ >= length_) {
    position_ -= length_;
    if (loops_ == 0) over_ = true;
    if (loops_ > 0) --loops_;
  }
}

void playback::sound_on(speaker& output, double master_volume, bool suspended) {
  const int voice = number_ - 1;
  if (!cued_) cued_ = output.cue(voice, path_, position_, loops_ != 0);
  if (!cued_) return output.stop(voice);
  // A pause turns the voice down for a frame before it stops it, and the device eases that change
  // of gain, as it does the one back up on resuming. A suspended game has no frame to spare.
  const bool running = !suspended && (!paused || hushed_for_ < speaker::release_time);
  output.set_gain(voice, paused ? 0 : static_cast<float>(volume_ * master_volume));
  output.set_running(voice, running);
  // The fade of a pause is timed from the first frame that the voice is told to fall silent.
  hushed_ = paused && running;
  if (!paused) hushed_for_ = 0ms;
}

}  // namespace zumbelo
