/*
 * Converts the session to a JSON object and back. Members without a value are left out when
 * writing and read as absent again, so both directions must agree on each key and on what its
 * absence means. A new member needs a line in each.
 */
#include "core/storage/session.hpp"

#include <nlohmann/json.hpp>

#include "core/progress/stats_data.hpp"
#include "core/storage/json_fields.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

/// A streak that is stored but out of range stands at its first day.
std::optional<int> as_streak_day(const json& value) {
  // A number outside the range, such as 9, becomes day 1, while a text or a missing key stays
  // absent, meaning that no streak was stored.
  if (!value.is_number()) return std::nullopt;
  return as_int(value, 1, days_of_a_streak).value_or(1);
}

template <class Value>
void put_if_set(json& document, const char* key, const std::optional<Value>& value) {
  if (value) document[key] = *value;
}

}  // namespace

json encode_session(const session_data& session) {
  // These three are written even when false, because a missing "music" would be read as true.
  json document{
      {"music", session.music}, {"sound", session.sound}, {"notifications", session.notifications}};
  put_if_set(document, "first_run", session.first_run);
  put_if_set(document, "language_index", session.language_index);
  put_if_set(document, "dailyRewardsCount", session.dailyRewardsCount);
  put_if_set(document, "lastRunDay", session.lastRunDay);
  put_if_set(document, "last_video_time", session.last_video_time);
  put_if_set(document, "video_reward_amount", session.video_reward_amount);
  put_if_set(document, "coppa", session.coppa);
  // Written as the number 1, not as true, because decode_session compares it as an integer and
  // would take a boolean for unset.
  if (session.first_day_rate) document["first_day_rate"] = 1;
  if (session.notifications_alert_shown) document["notifications_alert_shown"] = true;
  if (session.adid_removed) document["adid_removed"] = true;
  return document;
}

std::optional<session_data> decode_session(const json& document) {
  // Lets load_session start with the defaults of session_data; read key by key, a null document
  // would give a session with the sound off.
  if (!document.is_object()) return std::nullopt;
  // The return type is spelled out so that the lambda passes on the reference instead of copying
  // each value.
  const auto at = [&](std::string_view key) -> const json& { return field(document, key); };
  return session_data{
      // Music plays unless it was switched off; every other switch is off unless switched on.
      .music = as_bool(at("music")).value_or(true),
      .sound = as_bool(at("sound")).value_or(false),
      .notifications = as_bool(at("notifications")).value_or(false),
      .first_run = as_epoch_seconds(at("first_run")),
      .first_day_rate = as_int(at("first_day_rate")) == 1,
      .language_index = as_int(at("language_index")),
      .dailyRewardsCount = as_streak_day(at("dailyRewardsCount")),
      .lastRunDay = as_text(at("lastRunDay")),
      .last_video_time = as_epoch_seconds(at("last_video_time")),
      .video_reward_amount = as_int(at("video_reward_amount"), 0, max_coins),
      .notifications_alert_shown = as_bool(at("notifications_alert_shown")).value_or(false),
      .adid_removed = as_bool(at("adid_removed")).value_or(false),
      .coppa = as_bool(at("coppa")),
  };
}

}  // namespace zumbelo
