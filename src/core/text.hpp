#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumbelo {

/// The pieces between the separators. An empty piece is dropped at the very start and at the
/// very end, and kept anywhere else.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

std::string replace_all(std::string text, std::string_view from, std::string_view to);

/// What follows the last "/" of a path or an address; all of it when there is none.
std::string last_path_part(std::string_view path);

/// The finite number that the whole text spells.
std::optional<double> parse_number(std::string_view text);

/// The first `bytes` bytes, less any UTF-8 character that would be cut in two.
std::string_view cut_to_bytes(std::string_view text, std::size_t bytes);

/// "h:mm:ss"
std::string formatTime(std::int64_t seconds);

}  // namespace zumbelo
