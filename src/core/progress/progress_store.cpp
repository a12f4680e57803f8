#include "core/progress/progress_store.hpp"

#include <nlohmann/json.hpp>

#include "core/progress/progress_database.hpp"
#include "core/progress/stats_json.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/device/file_writer.hpp"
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

progress_store::progress_store(const std::filesystem::path& documents, file_writer* writer)
    : file_(documents / "car_stats.db"), writer_(writer) {}

// Only a store that has nothing on its way is moved, as when it is handed out after its load.
progress_store::progress_store(progress_store&& other) noexcept
    : data(std::move(other.data)),
      default_stats(other.default_stats),
      file_(std::move(other.file_)),
      writer_(other.writer_),
      unread_(other.unread_),
      needs_new_row_(other.needs_new_row_.load()),
      unsaved_(other.unsaved_.load()),
      rows_given_(other.rows_given_) {
  if (writer_) writer_->wait_for(file_.string());
}

progress_store::~progress_store() {
  if (writer_) writer_->wait_for(file_.string());
}

void progress_store::load(bool reset) {
  // A row on its way would land on top of what is read now.
  if (writer_) writer_->wait_for(file_.string());
  data = default_stats;
  unread_ = !reset;
  needs_new_row_ = reset;
  unsaved_ = false;
  if (unread_ && !read(patience_at_start)) return;
  if (needs_new_row_) save();
}

bool progress_store::save() {
  return save(nullptr);
}

bool progress_store::save(std::function<void()> then) {
  if (unread_) {
    unsaved_ = true;
    return false;
  }
  const std::uint64_t number = ++rows_given_;
  if (then) {
    const std::lock_guard lock(follow_ups_mutex_);
    follow_ups_.push_back({number, std::move(then)});
  }
  if (!writer_) {
    const bool saved = write_row(encode_row(data));
    if (saved) wrote_row(number);
    return saved;
  }
  // The document is encoded now, while it is what the game holds; the disk's work comes later.
  writer_->put(file_.string(), [this, number, row = encode_row(data)] {
    if (write_row(row)) wrote_row(number);
  });
  return true;
}

bool progress_store::write_row(const std::string& row) {
  const bool saved = with_database(patience_in_play, [&](progress_database& database) {
    if (needs_new_row_ || !database.update_newest_row(row)) database.append_row(row);
    needs_new_row_ = false;
  });
  unsaved_ = !saved;
  return saved;
}

// A row holds every change made before it was given, so it settles their follow-ups too: those of
// a row that a newer one took the place of.
void progress_store::wrote_row(std::uint64_t number) {
  std::vector<follow_up> due;
  {
    const std::lock_guard lock(follow_ups_mutex_);
    const auto settled = std::ranges::stable_partition(
        follow_ups_, [&](const follow_up& waiting) { return waiting.row > number; });
    due.assign(std::make_move_iterator(settled.begin()), std::make_move_iterator(settled.end()));
    follow_ups_.erase(settled.begin(), settled.end());
  }
  for (const follow_up& done : due) done.action();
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
