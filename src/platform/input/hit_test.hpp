#pragma once

#include <vector>

#include "platform/display/display_object.hpp"

namespace zumbelo {

/// Who hears a touch, in order: the topmost object under it, that object's parents, then the next
/// object beneath with those of its parents that have not heard it yet, and so on.
std::vector<ref<display_object>> touch_path(display_object& root, point position);

}  // namespace zumbelo
