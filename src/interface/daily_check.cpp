/*
 * Compares today's local date with the last visit, which the session keeps as text, and decides
 * whether a bonus is due. `check_daily_reward` advances or restarts the streak, then stores
 * today's date and saves the session, even when nothing is due.
 */
#include "interface/daily_check.hpp"

#include <charconv>
#include <chrono>
#include <ctime>

#include "core/context.hpp"
#include "core/text.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using date = std::chrono::year_month_day;

date local_date(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  // `tm` counts years from 1900 and months from zero.
  return std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

std::string to_text(date day) {
  return fmt::format("{:02}-{:02}-{:04}", unsigned{day.day()}, unsigned{day.month()},
                     int{day.year()});
}

std::optional<int> parse_up_to(std::string_view digits, int most) {
  int value = 0;
  const char* const end = digits.end();
  const auto [stop, error] = std::from_chars(digits.begin(), end, value);
  // The number must fill the whole field, so an empty one or `12a` is refused.
  if (error != std::errc{} || stop != end || value > most) return std::nullopt;
  return value;
}

std::optional<date> parse_date(std::string_view text) {
  const auto fields = split(text, "-");
  if (fields.size() != 3) return std::nullopt;
  const auto day = parse_up_to(fields[0], 31);
  const auto month = parse_up_to(fields[1], 12);
  const auto year = parse_up_to(fields[2], 9999);
  if (!day || !month || !year) return std::nullopt;
  const date parsed = std::chrono::year{*year} / *month / *day;
  // The limits above let through days that a month lacks, such as the 31st of April; `ok` catches
  // them.
  return parsed.ok() ? std::optional(parsed) : std::nullopt;
}

/// By the calendar, because a day on which the clocks change is not 24 hours long.
std::optional<std::chrono::days> days_since_last_visit(const session_data& session, date today) {
  const auto last = parse_date(session.lastRunDay.value_or(""));
  if (!last) return std::nullopt;
  return std::chrono::sys_days(today) - std::chrono::sys_days(*last);
}

}  // namespace

bool check_daily_reward(context& game) {
  session_data& session = game.session;
  const date today = local_date(game.platform.clock().now());
  const auto gap = days_since_last_visit(session, today);

  // A missing or unreadable date counts as a first visit. A gap of zero or less, as after the
  // clock went back, brings nothing.
  const bool due = !gap || gap->count() > 0;
  if (due) {
    // Only a visit on the very next day carries the streak on. A longer gap starts again at 1, and
    // so does the day after a full streak, since the remainder is then 0.
    const int days_so_far = gap == std::chrono::days{1} ? session.dailyRewardsCount.value_or(0) : 0;
    session.dailyRewardsCount = days_so_far % days_of_a_streak + 1;
  }
  session.lastRunDay = to_text(today);
  game.utils.saveSession();
  return due;
}

}  // namespace zumbelo
