#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zumbelo {

// Readers for JSON that comes from a file or a server. None of them throws: a value that is
// missing, of the wrong type or out of range reads as absent, so look-ups can be chained, as in
// `as_text(field(field(reply, "app"), "name")).value_or("")`.

/// The document in `text`; nothing when it is not JSON or is nested absurdly deep.
std::optional<nlohmann::json> parse_json(std::string_view text);

/// Compact JSON text, with any bytes that are not UTF-8 replaced.
std::string json_text(const nlohmann::json& value);

/// The member `key` of an object, else null.
const nlohmann::json& field(const nlohmann::json& record, std::string_view key);

/// The entry at `index`, counted from 0, of an array, else null.
const nlohmann::json& element(const nlohmann::json& list, std::size_t index);

/// The value when it is an array, else an empty one.
const nlohmann::json& as_list(const nlohmann::json& value);

/// The value when it is an object, else an empty one.
const nlohmann::json& as_record(const nlohmann::json& value);

/// Whether those of the members that are present all pass a test such as `&json::is_string`.
bool fields_are(const nlohmann::json& record, std::initializer_list<std::string_view> keys,
                const std::function<bool(const nlohmann::json&)>& test);

std::optional<bool> as_bool(const nlohmann::json& value);
std::optional<std::string> as_text(const nlohmann::json& value);
std::optional<double> as_number(const nlohmann::json& value);

/// A number, or a text that spells one, with blanks around it or a plus sign if need be: servers
/// send either.
std::optional<double> as_numeric(const nlohmann::json& value);

/// A whole number from `min` to `max`; 3.0 counts as 3.
std::optional<int> as_int(const nlohmann::json& value, int min = std::numeric_limits<int>::min(),
                          int max = std::numeric_limits<int>::max());

/// Whole seconds since the epoch, small enough for any sum or difference to be safe.
std::optional<std::int64_t> as_epoch_seconds(const nlohmann::json& value);

}  // namespace zumbelo
