#include "core/progress/progress_store.hpp"

#include <nlohmann/json.hpp>

#include "core/progress/progress_database.hpp"
#include "core/progress/stats_json.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/device/log.hpp"
#include "platform/net/base64.hpp"

namespace zumbelo {
namespace {

// How long to wait for another program's lock: a while at the start, hardly at all in a race.
constexpr std::chrono::milliseconds patience_at_start{1000};
constexpr std::chrono::milliseconds patience_in_play{10};

std::string encode_row(const stats_data& data) {
  return base64_encode(json_text(encode_stats(data)));
}

std::optional<stats_data> decode_row(std::string_view row) {
  const auto text = base64_decode(row);
  const auto document = text ? parse_json(*text) : std::nullopt;
  return document ? decode_stats(*document) : std::nullopt;
}

}  // namespace

progress_store::progress_store(const std::filesystem::path& documents)
    : file_(documents / "car_stats.db") {}

void progress_store::load(bool reset) {
  data = default_stats;
  unread_ = !reset;
  needs_new_row_ = reset;
  unsaved_ = false;
  if (unread_ && !read(patience_at_start)) return;
  if (needs_new_row_) save();
}

bool progress_store::save() {
  const bool saved = !unread_ && with_database(patience_in_play, [&](progress_database& database) {
    const std::string row = encode_row(data);
    if (needs_new_row_ || !database.update_newest_row(row)) database.append_row(row);
    needs_new_row_ = false;
  });
  unsaved_ = !saved;
  return saved;
}

void progress_store::catch_up() {
  if (unread_ && !read(patience_in_play)) return;
  if (unsaved_ || needs_new_row_) save();
}

bool progress_store::read(std::chrono::milliseconds patience) {
  unread_ = !with_database(patience, [&](progress_database& database) {
    std::optional<stats_data> stored;
    int rows_tried = 0;
    database.find_row([&](std::string_view row) {
      ++rows_tried;
      stored = decode_row(row);
      return stored.has_value();
    });
    if (stored) data = *stored;
    needs_new_row_ = !stored || rows_tried > 1;
  });
  return !unread_;
}

/// Opens the file for one piece of work. A damaged file is set aside for a new one.
bool progress_store::with_database(std::chrono::milliseconds patience,
                                   const std::function<void(progress_database&)>& work) {
  for (const bool first_try : {true, false}) {
    try {
      progress_database database(file_, patience);
      work(database);
      return true;
    } catch (const database_error& error) {
      log_line(file_.string() + ": " + error.what());
      if (!first_try || !error.damaged() || !set_database_aside(file_)) break;
    }
  }
  return false;
}

}  // namespace zumbelo
