#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zumbelo {

/// Encodes bytes in the standard alphabet, padded with "=".
std::string base64_encode(std::string_view bytes);

/// The bytes that `text` stands for, or nothing when it is not Base64. White space is skipped.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace zumbelo
