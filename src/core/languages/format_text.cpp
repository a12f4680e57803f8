/*
 * Walks the text from left to right, cutts off a directive or a single character at a time and
 * appends its result. Each recognised directive uses up one argument, and fmt does the actual
 * formatting of that one piece.
 */
#include "core/languages/format_text.hpp"

#include <fmt/printf.h>

#include <cmath>

#include "core/text.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view whole_conversions = "dixXo";
constexpr std::string_view real_conversions = "feEgG";
// Below the limit of long long, about 9.2e18, so that the cast in fill cannot overflow.
constexpr double largest_whole = 1e18;

bool is_one_of(char c, std::string_view set) {
  return set.find(c) != std::string_view::npos;
}

/// The directive that `text` starts with, or nothing. Two digits are enough for any width.
std::string_view leading_directive(std::string_view text) {
  // Starts past the percent sign. In "%05.1f" the scan takes flag 0, width 5, precision .1 and
  // conversion f.
  std::size_t end = 1;
  const auto skip = [&](std::string_view set, std::size_t most) {
    const std::size_t start = end;
    while (end < text.size() && end - start < most && is_one_of(text[end], set)) ++end;
    return end > start;
  };
  skip("-+0#", 4);
  skip("0123456789", 2);
  if (skip(".", 1)) skip("0123456789", 2);
  const bool known = skip("s", 1) || skip(whole_conversions, 1) || skip(real_conversions, 1);
  return known ? text.substr(0, end) : std::string_view{};
}

std::string fill(std::string_view directive, const std::string& argument) {
  const auto number = parse_number(argument);
  try {
    // Text conversions come first, as they need no number.
    if (directive.back() == 's') return fmt::sprintf(directive, argument);
    if (!number || std::abs(*number) > largest_whole) return argument;
    if (is_one_of(directive.back(), real_conversions)) return fmt::sprintf(directive, *number);
    // The cast drops the fraction, so 3.7 is shown as 3 by "%d".
    return fmt::sprintf(directive, static_cast<long long>(*number));
  } catch (const fmt::format_error&) {
    return argument;  // Flags that do not go with the conversion.
  }
}

}  // namespace

std::string format_text(std::string_view text, const std::vector<std::string>& arguments) {
  std::string result;
  auto argument = arguments.begin();
  while (!text.empty()) {
    const std::string_view directive = text.front() == '%' ? leading_directive(text) : "";
    if (!directive.empty() && argument != arguments.end()) {
      result += fill(directive, *argument++);
      text.remove_prefix(directive.size());
    } else {
      result += text.front();
      // "%%" yields one percent sign. A directive without an argument loses only its percent sign
      // here, and its other characters follow one by one, so it comes out unchanged.
      text.remove_prefix(text.starts_with("%%") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace zumbelo
