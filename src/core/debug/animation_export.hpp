#pragma once

#include <optional>
#include <string>

namespace zumbelo {

struct context;

/// Splits a skeletal-animation resource into documents: one for each animation, the list of their
/// names, the list of their events and, as `target`, the skeleton without animations. False when
/// the source cannot be read or a file cannot be written.
bool spine_export_animations(context& game, const std::string& source,
                             const std::optional<std::string>& target = {},
                             const std::string& prefix = "anim_");

}  // namespace zumbelo
