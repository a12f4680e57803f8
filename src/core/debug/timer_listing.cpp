/*
 * Logs the platform's timers: print_timers gives just their count and needs the debug setting,
 * while list_timers writes a numbered line for each whatever the setting.
 */
#include "core/debug/timer_listing.hpp"

#include "core/context.hpp"
#include "platform/device/log.hpp"
#include "platform/time/timer_task.hpp"

namespace zumbelo {

void print_timers(context& game) {
  if (!game.tarvik_settings.debug) return;
  log_line("-- TIMERS -----------------------------------");
  log_line(fmt::format("timer count: {}", game.platform.timers().count()));
}

void list_timers(context& game) {
  const std::string rule(45, '-');
  log_line(rule);
  int number = 0;
  for (const auto& running : game.platform.timers().active()) {
    // A cast to a reference throws std::bad_cast when an active entry is not a timer_task, so this
    // relies on all of them being one.
    const auto& timer = dynamic_cast<const timer_task&>(*running);
    log_line(fmt::format("[{}] {:g} ms{} {}", ++number, timer.period.count(),
                         timer.paused ? ", paused" : "", timer.tag));
  }
  log_line(rule);
}

}  // namespace zumbelo
