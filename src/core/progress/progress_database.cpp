#include "core/progress/progress_database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace zumbelo {
namespace {

void check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain error means that the table has other columns.
  const bool damaged =
      result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
  throw database_error(sqlite3_errstr(result), damaged);
}

class statement {
 public:
  statement(sqlite3& connection, const char* sql) {
    check(sqlite3_prepare_v2(&connection, sql, -1, &prepared_, nullptr));
  }
  statement(const statement&) = delete;
  statement& operator=(const statement&) = delete;
  ~statement() { sqlite3_finalize(prepared_); }

  /// The text must outlive the statement.
  statement& bind(std::string_view text) {
    check(sqlite3_bind_text64(prepared_, 1, text.data(), text.size(), nullptr, SQLITE_UTF8));
    return *this;
  }

  /// Answers whether there is a row to read.
  bool step() {
    const int result = sqlite3_step(prepared_);
    check(result);
    return result == SQLITE_ROW;
  }

  std::string_view text() {
    const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(prepared_, 0));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(prepared_, 0))};
  }

 private:
  sqlite3_stmt* prepared_ = nullptr;
};

}  // namespace

progress_database::progress_database(const std::filesystem::path& file,
                                     std::chrono::milliseconds patience)
    : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection_.reset(opened);
  check(result);
  sqlite3_busy_timeout(opened, static_cast<int>(patience.count()));
  // A transaction then ends by clearing its journal's header rather than by deleting the file.
  // It is as safe, and spares the file system a change of the folder with every coin.
  statement(*connection_, "PRAGMA journal_mode = PERSIST").step();
  statement(
      *connection_,
      "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, value TEXT)")
      .step();
}

void progress_database::find_row(const std::function<bool(std::string_view)>& accept) {
  statement rows(*connection_, "SELECT value FROM settings ORDER BY id DESC");
  while (rows.step()) {
    if (accept(rows.text())) return;
  }
}

void progress_database::append_row(std::string_view value) {
  statement(*connection_, "INSERT INTO settings (value) VALUES (?)").bind(value).step();
}

bool progress_database::update_newest_row(std::string_view value) {
  statement(*connection_, "UPDATE settings SET value = ? WHERE id = (SELECT max(id) FROM settings)")
      .bind(value)
      .step();
  return sqlite3_changes(connection_.get()) > 0;
}

bool set_database_aside(const std::filesystem::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  for (int n = 2; std::filesystem::exists(aside, error); ++n) {
    aside = fmt::format("{}.damaged{}", file.string(), n);
  }
  std::filesystem::rename(file, aside, error);
  if (error) return false;
  // A journal that still holds a transaction would be played back into the new file.
  std::filesystem::rename(file.string() + "-journal", aside + "-journal", error);
  return true;
}

}  // namespace zumbelo
