#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zumbelo {

/// Does the game's writes one after another on a thread of its own, so that no frame waits for the
/// disk. Jobs run in the order in which they were given, which lets one write rely on an earlier.
class file_writer {
 public:
  /// Without a thread of its own, each job runs at once, before `put` returns.
  explicit file_writer(bool own_thread) : own_thread_(own_thread) {}
  file_writer(const file_writer&) = delete;
  file_writer& operator=(const file_writer&) = delete;
  /// Lets every job given so far run; reports that were not delivered are dropped.
  ~file_writer();

  /// False when a job has run by the time `put` returns.
  bool writes_behind() const { return own_thread_; }

  /// Queues `job` under `key`, the name of what it writes. When the job that waits last has the
  /// same key, it is dropped for this one: a burst of versions of one document costs one write,
  /// and no other write changes places with it.
  void put(std::string key, std::function<void()> job);

  /// For a job: has `callback` run on the game's thread, at the next `deliver`.
  void report(std::function<void()> callback);
  /// Runs the reports of the jobs that have finished. The game's thread calls it once a frame.
  void deliver();

  /// Returns once every job given so far has run, and so have the reports and what they gave.
  void finish();
  /// Returns once no job under `key` waits or runs.
  void wait_for(std::string_view key);

 private:
  struct job {
    std::string key;
    std::function<void()> run;
  };

  void work(const std::stop_token& stop);
  bool holds(std::string_view key) const;

  bool own_thread_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<job> waiting_;
  std::optional<std::string> running_;
  std::vector<std::function<void()>> reports_;
  // Last, so that it is joined before the queue goes.
  std::jthread thread_;
};

}  // namespace zumbelo
