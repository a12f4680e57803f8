#include "core/utils/utilities.hpp"

#include "core/context.hpp"

namespace zumbelo {

utilities::utilities(context& game)
    : data_files(game),
      analytics_facade(game),
      error_handler(game),
      rate_dialog(game),
      screen_helpers(game),
      languages(game),
      debug_tools(game),
      memory_monitor(game.platform) {}

}  // namespace zumbelo
