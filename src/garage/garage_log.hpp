#pragma once

#include <fmt/format.h>

#include "core/context.hpp"
#include "platform/device/log.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {

/// A debug line of the garage. Unlike the other tags, its own runs straight into the time:
/// "GAME CUSTOMIZATION(1767000000): message".
template <class... Args>
void garage_log(const context& game, fmt::format_string<Args...> message, Args&&... args) {
  if (!game.tarvik_settings.debug) return;
  log_line(fmt::format("GAME CUSTOMIZATION({}): {}", game.platform.clock().now(),
                       fmt::format(message, std::forward<Args>(args)...)));
}

}  // namespace zumbelo
