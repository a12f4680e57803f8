/*
 * Moves JSON tables, text records and the session between memory and the platform's files. Reading
 * turns a missing or unusable table into null, which the session decoder refuses, so load_session
 * falls back to a new session. It has to run before the first saveSession, which writes whatever
 * the context holds at that moment over the stored preferences.
 */
#include "core/storage/data_files.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "core/storage/text_records.hpp"
#include "platform/device/log.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {

bool data_files::fileExists(std::string_view name, directory where) const {
  if (name.empty()) throw std::invalid_argument("fileName is missing");
  return game_.platform.files().exists(name, where);
}

bool data_files::saveTable(const nlohmann::json& table, std::string_view name) const {
  return game_.platform.files().write_later(name, json_text(table));
}

nlohmann::json data_files::loadTable(std::string_view name, directory where) const {
  const auto text = game_.platform.files().read(name, where);
  return text ? parse_json(*text).value_or(nullptr) : nullptr;
}

bool data_files::Save(const text_records& records, std::string_view name) const {
  return game_.platform.files().write_later(name, encode_records(records));
}

std::optional<text_records> data_files::Load(std::string_view name, directory where) const {
  if (const auto text = game_.platform.files().read(name, where)) return decode_records(*text);
  log_line("No data to load yet.");
  return std::nullopt;
}

void data_files::load_session() {
  const settings& build = game_.tarvik_settings;
  session_data& session = game_.session;
  // The fallback applies only when no object could be decoded; then the build decides about
  // notifications and the other members take their defaults.
  session = decode_session(loadTable(build.session_data_file))
                .value_or(session_data{.notifications = build.push_notifications});
  // Stamped once and saved at once, so later starts find the first date instead of making a new
  // one.
  if (!session.first_run) {
    session.first_run = game_.platform.clock().now();
    saveSession();
  }
  game_.utils.print_r(encode_session(session));
}

bool data_files::saveSession() const {
  return saveTable(encode_session(game_.session), game_.tarvik_settings.session_data_file);
}

}  // namespace zumbelo
