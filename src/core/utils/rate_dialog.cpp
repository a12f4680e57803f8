#include "core/utils/rate_dialog.hpp"

#include "core/context.hpp"
#include "core/storage/rate_record.hpp"
#include "platform/device/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

constexpr std::int64_t seconds_a_day = 86'400;
constexpr int rate_button = 1;

}  // namespace

rate_dialog::rate_dialog(context& game) : game_(game), tasks_(game.platform) {}

bool rate_dialog::rateDialog() {
  // Reading makes the record, so the days count from the first call whatever the switches say.
  const rate_record record = getRateDialog(game_);
  const settings& build = game_.tarvik_settings;
  if (!showRateDialog || !game_.switched.rateDialog) return false;

  const bool first_day = take_first_day_chance();
  const bool waited =
      record.date + seconds_a_day * build.rate_after_days <= game_.platform.clock().now();
  if (record.choice == rate_choice::rated || !(waited || first_day)) return false;
  ask();
  return true;
}

/// True once in the life of an installation, as soon as the game has been there for a while.
bool rate_dialog::take_first_day_chance() {
  const auto& wait = game_.tarvik_settings.rate_after_first_run;
  session_data& session = game_.session;
  const std::int64_t now = game_.platform.clock().now();
  if (!wait || session.first_day_rate || now - session.first_run.value_or(now) <= wait->count()) {
    return false;
  }
  session.first_day_rate = true;
  game_.utils.saveSession();
  return true;
}

void rate_dialog::ask() {
  const settings& build = game_.tarvik_settings;
  const alert question{
      build.rate_dialog_title, build.rate_dialog_message, {"Rate", "Remind me later"}};
  game_.platform.alerts().show(tasks_, question, [this](std::optional<int> button) {
    if (!button) return;
    const bool rates = button == rate_button;
    if (rates) game_.platform.device().open_url(game_.tarvik_settings.ReviewURL);
    setRateDialog(
        game_, {rates ? rate_choice::rated : rate_choice::ask_again, game_.platform.clock().now()});
  });
}

}  // namespace zumbelo
