#pragma once

#include "platform/input/key_event.hpp"

namespace zumbelo {

struct context;

/// Sends the back key to the current scene and serves a developer's keys; true when it consumed
/// the key.
bool route_key(context& game, const key_event& key);

}  // namespace zumbelo
