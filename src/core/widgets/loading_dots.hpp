#pragma once

#include "core/base_object.hpp"

namespace zumbelo {

/// A spinner, centred on its origin, that turns until it is destroyed.
ref<base_object> new_loading_dots(context& game, group& parent);

}  // namespace zumbelo
