/*
 * Parses JSON text and reads single values out of it without throwing on bad input. Look-ups hand
 * back references, to a part of the document or to a shared constant, so they can be chained
 * without copying but must not outlive the document. The converters answer an empty optional for a
 * value they can't use, and the whole-number readers share one range check.
 */
#include "core/storage/json_fields.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/text.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr int max_depth = 128;
constexpr double end_of_year_9999 = 253'402'300'799;

// Static, because field and element return a reference to it that has to stay valid after the
// call.
const json& absent() {
  static const json null;
  return null;
}

/// Copying and writing a document recurse, so a deep enough one would overflow the stack.
bool nested_too_deep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size() && depth <= max_depth; ++i) {
    const char c = text[i];
    if (c == '"') {
      in_string = !in_string;
    } else if (in_string) {
      // Skips the escaped character, so that the quote in \" doesn't end the string and expose
      // brackets in the text to the count.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      // A closer without an opener can't be JSON; the parser is left to refuse it.
      if (--depth < 0) break;
    }
  }
  return depth > max_depth;
}

template <class Whole>
std::optional<Whole> as_whole(const json& value, double min, double max) {
  const auto number = as_number(value);
  // The range is tested before the cast, since converting a double that doesn't fit is undefined.
  // 3.0 equals its floor and passes, 3.5 doesn't.
  if (!number || *number < min || *number > max || *number != std::floor(*number)) {
    return std::nullopt;
  }
  return static_cast<Whole>(*number);
}

}  // namespace

std::optional<json> parse_json(std::string_view text) {
  if (nested_too_deep(text)) return std::nullopt;
  json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return std::nullopt;
  return std::make_optional(std::move(document));
}

std::string json_text(const json& value) {
  return value.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

const json& field(const json& record, std::string_view key) {
  // For anything but an object find answers end(), so no type check is needed first.
  const auto found = record.find(key);
  return found == record.end() ? absent() : *found;
}

const json& element(const json& list, std::size_t index) {
  return index < as_list(list).size() ? list[index] : absent();
}

const json& as_list(const json& value) {
  static const json empty = json::array();
  return value.is_array() ? value : empty;
}

const json& as_record(const json& value) {
  static const json empty = json::object();
  return value.is_object() ? value : empty;
}

bool fields_are(const json& record, std::initializer_list<std::string_view> keys,
                const std::function<bool(const json&)>& test) {
  return std::ranges::all_of(keys, [&](std::string_view key) {
    const json& value = field(record, key);
    return value.is_null() || test(value);
  });
}

std::optional<bool> as_bool(const json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<std::string> as_text(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<double> as_number(const json& value) {
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}

std::optional<double> as_numeric(const json& value) {
  const auto text = as_text(value);
  if (!text) return as_number(value);
  std::string_view digits = *text;
  const auto blanks = digits.find_first_not_of(" \t\r\n");
  // For a text of blanks alone the search gives npos; the minimum limits the cut to the whole
  // text, and the next line then removes nothing.
  digits.remove_prefix(std::min(blanks, digits.size()));
  digits.remove_suffix(digits.size() - (digits.find_last_not_of(" \t\r\n") + 1));
  // " +5 " has become "+5" here and ends as "5"; "+-5" keeps its plus, so that it isn't turned
  // into -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  return parse_number(digits);
}

std::optional<int> as_int(const json& value, int min, int max) {
  return as_whole<int>(value, min, max);
}

std::optional<std::int64_t> as_epoch_seconds(const json& value) {
  return as_whole<std::int64_t>(value, 0, end_of_year_9999);
}

}  // namespace zumbelo
