/*
 * Runs jobs one at a time on a single thread, which takes them from a mutex-guarded queue and
 * hands each result back through its future.
 */
#include "platform/audio/sound_decoder.hpp"

namespace zumbelo {

sound_decoder::sound_decoder() : thread_([this](const std::stop_token& stop) { work(stop); }) {}

sound_decoder::result sound_decoder::decode(const std::filesystem::path& file) {
  const std::scoped_lock lock(mutex_);
  jobs_.emplace_back([file] { return decode_sound(file); });
  wake_.notify_one();
  return jobs_.back().get_future();
}

void sound_decoder::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    job next = std::move(jobs_.front());
    jobs_.pop_front();
    // Decoding runs unlocked, so that callers can queue more files meanwhile.
    lock.unlock();
    next();
    lock.lock();
  }
}

}  // namespace zumbelo
