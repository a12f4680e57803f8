#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zumbelo {

/// Fills the printf-style directives of `text` with the arguments, in order. Any text is safe: a
/// directive that is unknown or has no argument stays as written, and an argument that is no
/// number where one is asked for is put in as it is.
std::string format_text(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace zumbelo
