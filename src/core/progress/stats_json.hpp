#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "core/progress/stats_data.hpp"

namespace zumbelo {

/// The stored form of the progress.
nlohmann::json encode_stats(const stats_data& data);

/// Nothing unless the document is an object that gives at least one usable value. A field that is
/// missing or out of range takes its default, and the rest is kept.
std::optional<stats_data> decode_stats(const nlohmann::json& document);

}  // namespace zumbelo
