/*
 * Schedules a series of reminders at growing offsets from now, through an Android plugin made in
 * the constructor or iOS notifications made in `start`. `init` starts the module once the build,
 * the session and the first-run delay allow it; `start` then sets a timer that registers the
 * reminders, unless told not to, and begins to follow system events. A registration cancels the
 * previous set before it draws a new one, so it can be repeated after a change of language or a
 * long absence.
 */
#include "services/lib_notification.hpp"

#include <numeric>

#include "core/context.hpp"
#include "platform/device/device.hpp"
#include "platform/random_source.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {
namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr std::string_view notification_tag = "LIB_NOTIFICATION";
constexpr const char* schedule_tag = "schedule_notification_timer_tag";
/// A shorter absence leaves the reminders as they are.
constexpr seconds long_absence = 30min;

std::vector<seconds> reminder_offsets(const settings& build) {
  std::vector<seconds> offsets{1h,       6h,       12h,      days{1}, days{2},  days{3},
                               days{4},  days{5},  days{6},  days{7}, days{14}, days{21},
                               days{28}, days{35}, days{42}, days{49}};
  // In a debug build the 16 offsets become 20 s, 40 s and so on up to 320 s, so a whole set falls
  // due within six minutes.
  if (build.debug) {
    seconds soon = 0s;
    for (seconds& offset : offsets) offset = soon += 20s;
  }
  return offsets;
}

bool has_android_plugin(const context& game) {
  const settings& build = game.tarvik_settings;
  const app_store store = build.targetPlatform;
  const bool android_store =
      store == app_store::play || store == app_store::amazon || store == app_store::huawei;
  // A premium build needs no more than a store other than iTunes; a build that is not premium
  // needs one of the three Android stores and the native extensions as well.
  return build.push_notifications && !game.platform.device().is_simulator() &&
         store != app_store::itunes &&
         (build.premium_version || (android_store && build.nativeExtensions));
}

/// Draws one of `count` entries, none twice until all have been drawn.
int draw_from(std::vector<int>& pool, std::size_t count, random_source& random) {
  // With 3 entries and 7 draws the pool is filled before the first, fourth and seventh draw, so
  // the same entry can come twice in a row only across a refill. The caller must not draw when
  // `count` is 0, as there would be nothing to pick.
  if (pool.empty()) {
    pool.resize(count);
    std::iota(pool.begin(), pool.end(), 0);
  }
  const int drawn = random.pick(pool);
  std::erase(pool, drawn);
  return drawn;
}

}  // namespace

lib_notification::lib_notification(context& game)
    : time_def(reminder_offsets(game.tarvik_settings)), game_(game), tasks_(game.platform) {
  if (has_android_plugin(game)) {
    android_.emplace(game.platform);
    android_->SetDebugMode(game.tarvik_settings.debug);
    android_->SetExactMode(false);
  }
  tasks_.listen<language_set_event>([this](language_set_event) {
    // This listener is there from construction on. Without the test, a language set before `init`
    // would start the module, because `register_notifications` calls `init` itself.
    if (initialized_) register_notifications();
  });
}

bool lib_notification::init(const notification_init_params& params) {
  if (notifications_enabled() && !initialized_ && first_run_delay_allows()) start(params);
  // Cleared after the delay check has had its chance to read it, and whether or not the module
  // started, so one setting of the flag holds back at most one call.
  game_.notifications_init_blocked = false;
  return initialized_;
}

bool lib_notification::notifications_enabled(bool need_init) const {
  return game_.tarvik_settings.push_notifications && game_.session.notifications &&
         (initialized_ || !need_init);
}

bool lib_notification::first_run_delay_allows() {
  const settings& build = game_.tarvik_settings;
  const seconds delay = build.push_notifications_delay.value_or(0s);
  if (delay <= 0s || build.targetPlatform != app_store::itunes ||
      game_.session.notifications_alert_shown) {
    return true;
  }
  if (game_.notifications_init_blocked) return false;

  const std::int64_t now = game_.platform.clock().now();
  // The wait counts from the first call that gets this far in the run, and that call is itself
  // refused. With a delay of 300 s and a first call at 1000, a call at 1299 is refused and one at
  // 1300 passes. Passing is saved in the session, so later runs skip the wait.
  if (!first_run_) first_run_ = now;
  if (seconds(now - *first_run_) < delay) return false;
  game_.session.notifications_alert_shown = true;
  game_.utils.saveSession();
  return true;
}

void lib_notification::start(const notification_init_params& params) {
  initialized_ = true;
  device& handset = game_.platform.device();
  if (game_.tarvik_settings.targetPlatform == app_store::itunes && !handset.is_simulator()) {
    ios_.emplace(game_.platform);
    handset.set_badge(0);
  }
  load_smart_notifications();
  if (!params.dont_register) {
    // `ios_` must be settled before this line, since it decides the default delay.
    const milliseconds delay = params.register_delay.value_or(ios_ ? 1000ms : 0ms);
    register_timer_ = tasks_.after(delay, [this] { register_notifications(); });
  }
  tasks_.listen<system_event>([this](system_event event) { on_system_event(event); });
}

void lib_notification::load_smart_notifications() {
  // The hook is read once, here, so `smart_module` must be set before `init`; one set later is not
  // taken on.
  if (!game_.tarvik_settings.push_notifications_smart || !smart_module ||
      !smart_module->set_smart_notifications) {
    return;
  }
  smart_notifications_func_ = smart_module->set_smart_notifications;
  smart_module->lib_notifications = this;
}

bool lib_notification::register_notifications() {
  if (!notifications_enabled()) return false;
  // `dont_register` keeps `start` from setting its timer, which would register a second set soon
  // after this one. `init` may still refuse because of the first-run delay.
  if (!initialized_ && !init({.dont_register = true})) return false;
  cancel_notifications();

  const settings& build = game_.tarvik_settings;
  const std::size_t entries = build.notifications.size();
  const bool repeats = build.push_notifications_duplicates && entries > 0;
  // With 5 entries and no duplicates there are 5 reminders, from 1 hour to 2 days; with duplicates
  // there are 16 and the texts recur. Without entries the count is 0, so nothing is drawn from an
  // empty list.
  const std::size_t count = repeats ? time_def.size() : std::min(time_def.size(), entries);
  std::vector<int> pool;
  for (std::size_t i = 0; i < count; ++i) {
    reminder_entry entry = localised_entry(draw_from(pool, entries, game_.platform.random()));
    const auto send = [this, entry = std::move(entry), offset = time_def[i]] {
      schedule(entry, offset);
    };
    if (schedule_delay_ > 0ms) {
      // With a spacing of 200 ms the sends run 200, 400 and 600 ms from now, and so on. The tag
      // lets `cancel_notifications` find those still waiting.
      tasks_.after(schedule_delay_ * (i + 1), send).tagged(schedule_tag);
    } else {
      send();
    }
  }
  // True means that the set was drawn up, not that the system took it: `schedule` does nothing
  // when neither platform's notifications were made.
  return true;
}

reminder_entry lib_notification::localised_entry(int index) {
  reminder_entry entry = game_.tarvik_settings.notifications[index];
  // Texts are numbered from 1 and entries from 0, so entry 0 takes text 1. With no language set, a
  // text remembered earlier is used, or else the build's own.
  if (game_.curr_lang) alerts_[index] = game_.utils.get_text(index + 1, "notifications").text;
  if (const auto found = alerts_.find(index); found != alerts_.end()) entry.alert = found->second;
  return entry;
}

void lib_notification::schedule(const reminder_entry& entry, seconds offset) {
  if (!android_ && !ios_) return;
  const int id =
      android_ ? android_->schedule_notification({.text = entry.alert, .delay = offset})
               : ios_->schedule(offset, {entry.alert, entry.badge, entry.custom, entry.category});
  game_.debug_log(notification_tag, "reminder {} is due in {} s", id, offset.count());
}

void lib_notification::cancel_notifications() {
  // Sends of a spread set may still be waiting. If they were left, they would add old reminders
  // after the platform's list has been cleared.
  tasks_.cancel_tagged(schedule_tag);
  if (android_) android_->cancel_all();
  if (ios_) ios_->cancel_all();
}

void lib_notification::set_schedule_delay(milliseconds delay) {
  if (delay > 0ms) {
    schedule_delay_ = delay;
  } else {
    game_.debug_log(notification_tag, "ERROR: bad argument passed to set_schedule_delay: {}",
                    delay.count());
  }
}

std::optional<int> lib_notification::set_notification(
    const notification_plugin::request& notification) {
  // Unlike `register_notifications`, this does not start the module: before `init` has succeeded
  // the answer is empty.
  if (!android_ || !notifications_enabled(true)) return std::nullopt;
  return android_->schedule_notification(notification);
}

void lib_notification::clear_notifications(const std::string& which) {
  if (android_) android_->clear_notifications(which);
}

void lib_notification::set_smart_notifications(const std::string& what, const std::string& extra) {
  if (smart_notifications_func_) smart_notifications_func_(what, extra);
}

void lib_notification::on_system_event(system_event event) {
  switch (event.type) {
    case system_event_type::suspend:
      // Only a suspension notes the time, for `on_resume` to measure the absence; the message to
      // the smart module is shared with exit.
      suspended_at_ = game_.platform.clock().now();
      [[fallthrough]];
    case system_event_type::exit:
      set_smart_notifications("all");
      break;
    case system_event_type::resume:
      on_resume();
      break;
    case system_event_type::start:
      break;
  }
}

void lib_notification::on_resume() {
  if (game_.tarvik_settings.targetPlatform == app_store::itunes)
    game_.platform.device().set_badge(0);
  // Exactly 1800 s away keeps the old set, 1801 s replaces it, with the offsets counted from now.
  // A resume with no suspension noted before it registers nothing.
  if (suspended_at_ && seconds(game_.platform.clock().now() - *suspended_at_) > long_absence) {
    register_notifications();
  }
  set_smart_notifications("clear");
}

}  // namespace zumbelo
