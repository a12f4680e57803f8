#pragma once

#include "interface/unlock_request.hpp"
#include "platform/display/group.hpp"

namespace zumbelo {

struct context;

/// Draws the item of a request at half its size, or smaller where it would not fit `room`.
ref<group> add_item_preview(context& game, group& parent, const unlock_request& item, extent room);

}  // namespace zumbelo
