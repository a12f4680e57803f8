#pragma once

namespace zumbelo {

struct context;

/// Records today's visit and advances the streak; true when a bonus is due.
bool check_daily_reward(context& game);

}  // namespace zumbelo
