/*
 * Keeps the printed lines in one group on the stage, and that group's existence is what enabled()
 * reports. Lines are laid out downwards in the group's own coordinates, and the whole group is
 * then shifted up as it grows. Printing does nothing until start() has made the group.
 */
#include "core/debug/console.hpp"

#include <fmt/core.h>

#include "platform/device/device.hpp"
#include "platform/device/log.hpp"
#include "platform/display/display.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {

void debug_console::start(console_options options) {
  stop();
  options_ = options;
  lines_ = platform_.stage().add_group();
  next_top_ = 0;
}

void debug_console::stop() {
  if (const auto shown = std::exchange(lines_, nullptr)) shown->destroy();
}

void debug_console::print(std::string_view line, std::optional<color> ink) {
  if (!enabled()) return;
  if (options_.terminal) log_line(fmt::format("> ({}): {}", platform_.clock().now(), line));

  const bounds& all = platform_.screen().actual();
  const auto added = lines_->add_text(fmt::format("> {}", line), system_font_bold,
                                      options_.font_size, {all.left, next_top_});
  added->set_wrap_width(all.width());
  added->set_anchor(0, 0);
  added->fill = ink.value_or(options_.font_color);
  // Read after the wrap width is set, so a line that wraps takes up all its rows.
  next_top_ += added->height();

  lines_->to_front();
  // Puts the end of the newest line on the bottom edge: with bottom 480 and next_top_ 500, the
  // group moves to -20.
  lines_->y = all.bottom - next_top_;
  const double highest_top = next_top_ - options_.height.value_or(all.height());
  // Walks a copy, because destroying a line may change the group's own list. With next_top_ 130
  // and a height of 100, lines that start above 30 go.
  for (const auto& shown : std::vector(lines_->children())) {
    if (shown->y < highest_top) shown->destroy();
  }
}

void debug_console::info(std::string_view target_store) {
  print("-- SYS INFO ---------------------------------------------");
  for (const auto& [name, value] : platform_.device().facts()) {
    print(fmt::format("{}: {}", name, value));
  }
  print(fmt::format("target store: {}", target_store));
  print(std::string(57, '-'));
}

}  // namespace zumbelo
