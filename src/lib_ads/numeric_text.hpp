#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace zumbelo {

/// A text as it is, or a number as `number_text` writes it.
std::optional<std::string> as_word(const nlohmann::json& value);

/// True for anything that is present and not `false`, the text "0" included.
bool is_set(const nlohmann::json& value);

/// Up to 14 significant digits, without trailing zeros.
std::string number_text(double number);

/// `number_text` with blanks between the thousands: "1 234 567".
std::string group_thousands(double number);

}  // namespace zumbelo
