/*
 * Turns the loosely typed fields of a template record into values with a type. The getters look
 * their field up through `raw` and leave the conversion to shared helpers, so one bad field does
 * not affect the others. The object only refers to its record, which must outlive it.
 */
#include "lib_ads/house/template_fields.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "lib_ads/numeric_text.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

// One entry that is not a number rejects the whole list, as does a list that is empty or longer
// than four; a number outside 0 to 1 is merely clamped.
std::optional<color> as_color(const json& list) {
  std::vector<double> parts;
  for (const json& entry : as_list(list)) {
    const auto part = as_numeric(entry);
    if (!part) return std::nullopt;
    parts.push_back(std::clamp(*part, 0.0, 1.0));
  }
  if (parts.empty() || parts.size() > 4) return std::nullopt;
  // Grey is spread over three channels: {0.5, 0.2} becomes {0.5, 0.5, 0.5, 0.2}. The first entry
  // is copied because `insert` must not be given a reference into the vector it changes.
  if (parts.size() <= 2) parts.insert(parts.begin(), 2, double{parts.front()});
  // A missing alpha becomes 1, fully opaque.
  parts.resize(4, 1);
  return color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

const json& template_fields::raw(std::string_view key) const {
  return field(record_, key);
}

// With the default range 5000 reads as 2048. An absent value stays absent and is not replaced by a
// limit.
std::optional<double> template_fields::number(std::string_view key, number_range range) const {
  const auto value = as_numeric(raw(key));
  return value ? std::clamp(*value, range.least, range.most) : value;
}

point template_fields::position(const std::string& prefix) const {
  return {number(prefix + "x").value_or(0), number(prefix + "y").value_or(0)};
}

std::string template_fields::word(std::string_view key, std::string_view fallback) const {
  std::string value = as_word(raw(key)).value_or("");
  return value.empty() ? std::string(fallback) : value;
}

std::optional<color> template_fields::colour(std::string_view key) const {
  return as_color(raw(key));
}

// Unlike `flag`, this keeps an absent field apart from a false one, so the caller can apply its
// own default.
std::optional<bool> template_fields::boolean(std::string_view key) const {
  return as_bool(raw(key));
}

bool template_fields::flag(std::string_view key) const {
  return is_set(raw(key));
}

}  // namespace zumbelo
