/*
 * Passes calls on to a playback that it refers to weakly, so holding a channel does not keep the
 * sound alive. lock gives null once the playback is gone or over, and the methods then do nothing
 * or return a neutral value such as 0.
 */
#include "platform/audio/channel.hpp"

#include "platform/audio/playback.hpp"

namespace zumbelo {

std::shared_ptr<playback> channel::lock() const {
  auto playing = playback_.lock();
  return playing && !playing->is_over() ? playing : nullptr;
}

bool channel::is_paused() const {
  const auto playing = lock();
  return playing && playing->paused;
}

int channel::number() const {
  const auto playing = lock();
  return playing ? playing->number() : 0;
}

void channel::stop() const {
  if (const auto playing = lock()) playing->stop();
}

void channel::set_paused(bool paused) const {
  if (const auto playing = lock()) playing->paused = paused;
}

double channel::volume() const {
  const auto playing = lock();
  return playing ? playing->volume() : 0;
}

void channel::fade_to(double volume, milliseconds time) const {
  if (const auto playing = lock()) playing->fade_to(volume, time, false);
}

void channel::fade_out(milliseconds time) const {
  if (const auto playing = lock()) playing->fade_to(0, time, true);
}

handle channel::on_complete(scope& owner, std::function<void()> callback) const {
  const auto playing = lock();
  // With the sound already over, the callback is neither kept nor called.
  return playing ? playing->completion.add(owner, std::move(callback)) : handle();
}

}  // namespace zumbelo
