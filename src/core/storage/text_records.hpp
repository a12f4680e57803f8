#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zumbelo {

using record_key = std::variant<double, std::string>;
using record_value = std::variant<bool, double, std::string>;

/// A table in the plain-text format "key<=>value~" and, one level down, "key:subkey<=>value~".
/// Nothing is escaped, so a key or value that is empty or holds one of "~", "<=>" and ":" is not
/// written, and what is written reads back as it was.
struct text_records {
  std::map<record_key, record_value> values;
  std::map<record_key, std::map<record_key, record_value>> tables;

  bool operator==(const text_records&) const = default;
};

std::string encode_records(const text_records& records);

/// Booleans and numbers get their type back; a record without a key or a value, or with an empty
/// one, is skipped.
text_records decode_records(std::string_view text);

}  // namespace zumbelo
