#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/sound_file.hpp"

namespace zumbelo {

/// Decodes sound files on a thread of its own, in the order in which they are asked for.
class sound_decoder {
 public:
  using result = std::future<std::optional<pcm>>;

  sound_decoder();

  result decode(const std::filesystem::path& file);

 private:
  using job = std::packaged_task<std::optional<pcm>()>;

  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<job> jobs_;
  std::jthread thread_;  // Last, so that it is joined before the queue goes.
};

}  // namespace zumbelo
