#pragma once

#include <string_view>

namespace zumbelo {

/// Of the mediation's debug lines.
inline constexpr std::string_view mediation_tag = "LIB_ADS_V2";

}  // namespace zumbelo
