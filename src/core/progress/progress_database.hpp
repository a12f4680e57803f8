#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

struct sqlite3;

namespace zumbelo {

/// The database could not do what was asked.
class database_error : public std::runtime_error {
 public:
  database_error(const char* message, bool damaged)
      : std::runtime_error(message), damaged_(damaged) {}

  /// The file itself is beyond use, as opposed to locked, unreadable or on a full disk.
  bool damaged() const { return damaged_; }

 private:
  bool damaged_;
};

/// The open progress file: a table of texts, of which the newest is in use. Each change is one
/// transaction, so it happens wholly or not at all. Failures throw `database_error`.
class progress_database {
 public:
  /// Makes the file and its table when missing, and waits up to `patience` for another's lock.
  progress_database(const std::filesystem::path& file, std::chrono::milliseconds patience);

  /// Offers each row's text, newest first, until `accept` answers true.
  void find_row(const std::function<bool(std::string_view)>& accept);
  void append_row(std::string_view value);
  /// False when there is no row.
  bool update_newest_row(std::string_view value);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Moves a damaged file and its journal to a name that is not taken yet.
bool set_database_aside(const std::filesystem::path& file);

}  // namespace zumbelo
