#include "core/storage/text_records.hpp"

#include <fmt/core.h>

#include "core/text.hpp"

namespace zumbelo {
namespace {

template <class... Types>
std::string to_text(const std::variant<Types...>& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// A key or value that holds a separator, or is empty, would read back as something else or
/// spoil the records around it.
bool is_writable(const std::string& text, bool may_hold_pair_separator = false) {
  return !text.empty() && text.find_first_of("~:") == std::string::npos &&
         (may_hold_pair_separator || text.find("<=>") == std::string::npos);
}

std::string encode_pair(const record_key& key, const record_value& value) {
  const std::string key_text = to_text(key);
  const std::string value_text = to_text(value);
  if (!is_writable(key_text) || !is_writable(value_text)) return {};
  return fmt::format("{}<=>{}~", key_text, value_text);
}

template <class Variant>
Variant number_or_text(const std::string& text) {
  if (const auto number = parse_number(text)) return *number;
  return text;
}

record_value decode_value(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  return number_or_text<record_value>(text);
}

void decode_record(const std::string& record, text_records& records) {
  const bool nested = record.find(':') != std::string::npos;
  const auto path = split(record, ":");
  if (nested && (path.size() < 2 || path[0].empty())) return;
  const auto pair = split(nested ? path[1] : record, "<=>");
  // A record without a key or a value, or with an empty one, would not be written back.
  if (pair.size() < 2 || pair[0].empty() || pair[1].empty()) return;

  // A key names either a value or a table, whichever came last.
  const auto key = number_or_text<record_key>(nested ? path[0] : pair[0]);
  if (nested) {
    records.values.erase(key);
    records.tables[key][number_or_text<record_key>(pair[0])] = decode_value(pair[1]);
  } else {
    records.tables.erase(key);
    records.values[key] = decode_value(pair[1]);
  }
}

}  // namespace

std::string encode_records(const text_records& records) {
  std::string text;
  for (const auto& [key, value] : records.values) text += encode_pair(key, value);
  for (const auto& [key, table] : records.tables) {
    // The first ":" ends a table's key, so the pair's separator may stand in it.
    if (!is_writable(to_text(key), true)) continue;
    for (const auto& [subkey, value] : table) {
      if (std::string pair = encode_pair(subkey, value); !pair.empty()) {
        text += to_text(key) + ":" + pair;
      }
    }
  }
  return text;
}

text_records decode_records(std::string_view text) {
  text_records records;
  for (const std::string& record : split(text, "~")) decode_record(record, records);
  return records;
}

}  // namespace zumbelo
