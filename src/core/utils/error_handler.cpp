#include "core/utils/error_handler.hpp"

#include "core/context.hpp"

namespace zumbelo {

error_handler::error_handler(context& game) : game_(game), tasks_(game.platform) {}

void error_handler::handleErrors(bool remove) {
  if (!game_.console.enabled()) game_.console.start({.font_size = 6});
  tasks_.cancel_all();
  if (remove) return;
  tasks_.listen<unhandled_error_event>([this](const auto& error) { return report(error); });
}

bool error_handler::report(const unhandled_error_event& error) {
  game_.utils.logEvent("errors", "errorMessage: " + error.message,
                       "stackTrace: " + error.stack_trace);
  if (!game_.tarvik_settings.debug) return true;

  for (const std::string& line :
       {fmt::format("-- RUNTIME ERROR ( {} ) -------------------------------------------",
                    counter_),
        error.message, error.stack_trace, std::string(63, '-')}) {
    game_.console.print(line, color{1, 0, 0});
  }
  if (counter_ < 0) return false;
  --counter_;
  return true;
}

}  // namespace zumbelo
