#pragma once

namespace zumbelo {

struct context;

/// In a debug build, writes the number of running timers to the log.
void print_timers(context& game);
/// Writes each running timer to the log.
void list_timers(context& game);

}  // namespace zumbelo
