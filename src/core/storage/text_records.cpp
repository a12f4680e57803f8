#include "core/storage/text_records.hpp"

#include <fmt/core.h>

#include "core/text.hpp"

namespace zumbelo {
namespace {

template <class... Types>
std::string to_text(const std::variant<Types...>& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string encode_pair(const record_key& key, const record_value& value) {
  return fmt::format("{}<=>{}~", to_text(key), to_text(value));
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
  if (nested && path.size() < 2) return;
  const auto pair = split(nested ? path[1] : record, "<=>");
  if (pair.size() < 2) return;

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
    for (const auto& [subkey, value] : table)
      text += to_text(key) + ":" + encode_pair(subkey, value);
  }
  return text;
}

text_records decode_records(std::string_view text) {
  text_records records;
  for (const std::string& record : split(text, "~")) decode_record(record, records);
  return records;
}

}  // namespace zumbelo
