#pragma once

#include <cstdint>

namespace zumbelo {

struct context;

/// Stored by number.
enum class rate_choice { ask_again = 1, rated = 2 };

/// What the user last answered to the rate dialog, kept in "options.data".
struct rate_record {
  rate_choice choice = rate_choice::ask_again;
  /// When the record was made or the dialog last answered, in seconds since the epoch.
  std::int64_t date = 0;
};

/// The stored record. What is missing or unusable in it starts anew, from now, and is stored.
rate_record getRateDialog(context& game);
bool setRateDialog(context& game, rate_record record);

}  // namespace zumbelo
