#pragma once

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;

/// Asks for Android's bars to be hidden again.
struct setAndroidSystemUiVisibility {};

/// Keeps Android's status and navigation bars hidden, for as long as `owner` lasts: now, after
/// every resume and after every alert. Does nothing on other systems and on old API levels.
void keep_system_bars_hidden(context& game, scope& owner);

}  // namespace zumbelo
