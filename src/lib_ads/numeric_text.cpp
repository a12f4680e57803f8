/*
 * Turns JSON values and numbers into display text, with `number_text` as the common formatter.
 */
#include "lib_ads/numeric_text.hpp"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "core/text.hpp"

namespace zumbelo {

std::optional<std::string> as_word(const nlohmann::json& value) {
  const auto number = as_number(value);
  if (!number) return as_text(value);
  // An id may have more digits than `number_text` keeps.
  return value.is_number_integer() ? json_text(value) : number_text(*number);
}

bool is_set(const nlohmann::json& value) {
  // The number 0 is set too, as JSON does not equate it with `false`.
  return !value.is_null() && value != false;
}

std::string number_text(double number) {
  return fmt::format("{:.14g}", number);
}

std::string group_thousands(double number) {
  std::string text = number_text(number);
  const std::size_t first = text.starts_with('-') ? 1 : 0;
  // Stops at a decimal point or exponent. "-1234567.5" becomes "-1234 567.5", then "-1 234 567.5".
  std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
  while (end > first + 3) text.insert(end -= 3, " ");
  return text;
}

}  // namespace zumbelo
