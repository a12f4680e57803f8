#pragma once

#include <string>
#include <vector>

#include "platform/display/group.hpp"

// The islands' pictures, which the map and the popup of a new island share.

namespace zumbelo {

/// The file of one of the map's pictures: `map_picture("bg")`.
std::string map_picture(std::string_view name);

ref<image> add_island_picture(group& parent, int island);

/// The island's bear, fog, stars and so on, at rest; some islands have none.
std::vector<ref<image>> add_island_props(group& parent, int island);

/// Sets the props of `add_island_props` moving.
void animate_island_props(const std::vector<ref<image>>& props, int island);

}  // namespace zumbelo
