#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/units.hpp"

namespace zumbelo {

struct number_range {
  double least;
  double most;
};

/// Several screens in every direction.
inline constexpr number_range template_distance{-2048, 2048};

/// Reads the fields of one record of a template. A field that is absent reads as such, and so does
/// one of the wrong type, so that it takes its default and the rest of the record still counts.
class template_fields {
 public:
  explicit template_fields(const nlohmann::json& record) : record_(record) {}

  const nlohmann::json& raw(std::string_view key) const;
  /// The fields of a nested record.
  template_fields nested(std::string_view key) const { return template_fields(raw(key)); }

  /// Brought within the range.
  std::optional<double> number(std::string_view key, number_range range = template_distance) const;
  /// From the fields `prefix` + "x" and `prefix` + "y"; 0 where absent.
  point position(const std::string& prefix) const;
  /// A text or a number, as text; `fallback` when it is absent or empty.
  std::string word(std::string_view key, std::string_view fallback = {}) const;
  /// From a list of red, green, blue and optionally alpha, or of grey and optionally alpha.
  std::optional<color> colour(std::string_view key) const;
  std::optional<bool> boolean(std::string_view key) const;
  bool flag(std::string_view key) const;

 private:
  const nlohmann::json& record_;
};

}  // namespace zumbelo
