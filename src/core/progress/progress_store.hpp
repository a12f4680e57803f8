#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "core/progress/stats_data.hpp"

namespace zumbelo {

class file_writer;
class progress_database;

/// Keeps the child's progress in "car_stats.db". Change `data`, then call `save`.
class progress_store {
 public:
  /// With a `writer`, rows are written on its thread; without one, before `save` returns.
  explicit progress_store(const std::filesystem::path& documents, file_writer* writer = nullptr);
  progress_store(progress_store&& other) noexcept;
  progress_store& operator=(progress_store&&) = delete;
  /// Waits for the rows that are on their way.
  ~progress_store();

  /// Fills `data` from the newest row that decodes; with `reset`, starts a new row of defaults.
  /// While the file is locked or unreadable the game plays on, but nothing is written over it.
  void load(bool reset = false);

  /// Writes `data`. On false the file is as it was, and a later save makes up for it. With a
  /// writer, true means that the row is on its way, and a failure shows in `is_up_to_date`.
  bool save();
  /// As `save`, and runs `then` once a row holding this `data` is in the file: on the writer's
  /// thread, before any write given after it.
  bool save(std::function<void()> then);

  /// Tries again a load or a save that failed. It may replace `data`, so call it between scenes.
  void catch_up();
  /// False from a load or a save that failed until one has made up for it.
  bool is_up_to_date() const { return !unread_ && !unsaved_; }

  stats_data data;
  const stats_data default_stats;

 private:
  struct follow_up {
    std::uint64_t row;
    std::function<void()> action;
  };

  bool read(std::chrono::milliseconds patience);
  bool write_row(const std::string& row);
  void wrote_row(std::uint64_t number);
  bool with_database(std::chrono::milliseconds patience,
                     const std::function<void(progress_database&)>& work);

  std::filesystem::path file_;
  file_writer* writer_;
  bool unread_ = true;  ///< The file may hold progress that `data` does not.
  // Also the writer's, which has the store to itself between `load` and the next `save`.
  std::atomic<bool> needs_new_row_ = false;  ///< The newest row is not ours to overwrite.
  std::atomic<bool> unsaved_ = false;

  std::uint64_t rows_given_ = 0;
  std::mutex follow_ups_mutex_;
  std::vector<follow_up> follow_ups_;
};

}  // namespace zumbelo
