#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace zumbelo {

inline constexpr int days_of_a_streak = 7;

/// The user's preferences and small counters. Times are seconds since the epoch. Whoever changes
/// a value calls `saveSession`.
struct session_data {
  bool music = true;
  bool sound = true;
  bool notifications = true;
  std::optional<std::int64_t> first_run;
  bool first_day_rate = false;  ///< The rate dialog has had its one early chance.
  std::optional<int> language_index;
  std::optional<int> dailyRewardsCount;   ///< The day of the streak, 1 to 7.
  std::optional<std::string> lastRunDay;  ///< "dd-mm-yyyy"
  std::optional<std::int64_t> last_video_time;
  std::optional<int> video_reward_amount;
  bool notifications_alert_shown = false;
  bool adid_removed = false;
  std::optional<bool> coppa;

  bool operator==(const session_data&) const = default;
};

nlohmann::json encode_session(const session_data& session);

/// Nothing unless the document is an object; a key with an unusable value counts as absent.
std::optional<session_data> decode_session(const nlohmann::json& document);

}  // namespace zumbelo
