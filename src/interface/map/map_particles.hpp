#pragma once

#include <vector>

#include "platform/display/group.hpp"

namespace zumbelo {

class emitter;

/// Gives a node of the map its bubbles, snow or smoke, not yet started; most have none.
std::vector<ref<emitter>> add_node_emitters(group& node, int id);

}  // namespace zumbelo
