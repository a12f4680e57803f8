#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "core/progress/stats_data.hpp"

namespace zumbelo {

class progress_database;

/// Keeps the child's progress in "car_stats.db". Change `data`, then call `save`.
class progress_store {
 public:
  explicit progress_store(const std::filesystem::path& documents);

  /// Fills `data` from the newest row that decodes; with `reset`, starts a new row of defaults.
  /// While the file is locked or unreadable the game plays on, but nothing is written over it.
  void load(bool reset = false);

  /// Writes `data`. On false the file is as it was, and a later save makes up for it.
  bool save();

  /// Tries again a load or a save that failed. It may replace `data`, so call it between scenes.
  void catch_up();
  /// False from a load or a save that failed until one has made up for it.
  bool is_up_to_date() const { return !unread_ && !unsaved_; }

  stats_data data;
  const stats_data default_stats;

 private:
  bool read(std::chrono::milliseconds patience);
  bool with_database(std::chrono::milliseconds patience,
                     const std::function<void(progress_database&)>& work);

  std::filesystem::path file_;
  bool unread_ = true;          ///< The file may hold progress that `data` does not.
  bool needs_new_row_ = false;  ///< The newest row is not ours to overwrite.
  bool unsaved_ = false;
};

}  // namespace zumbelo
