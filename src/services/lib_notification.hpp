#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/notifications.hpp"
#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
struct reminder_entry;
class lib_notification;

struct notification_init_params {
  bool dont_register = false;
  std::optional<milliseconds> register_delay;
};

/// The hook for a module that schedules notifications of its own. It is told "all" when the
/// application is suspended or exits, and "clear" when it resumes.
struct lib_notification_smart {
  std::function<void(const std::string& what, const std::string& extra)> set_smart_notifications;
  /// Set when the module is taken on.
  lib_notification* lib_notifications = nullptr;
};

/// The reminders that invite the child back. Every call is harmless in a build without them. They
/// follow a change of language by themselves.
class lib_notification {
 public:
  explicit lib_notification(context& game);

  /// Starts the module once per run and answers `initialized`. On iOS it refuses until the child
  /// has played for a while, since starting brings up the system's question.
  bool init(const notification_init_params& params = {});
  bool initialized() const { return initialized_; }
  bool notifications_enabled(bool need_init = false) const;

  /// Replaces every reminder by a fresh set, counted from now; false when they are switched off.
  bool register_notifications();
  void cancel_notifications();
  /// Spreads the scheduling of a set over time, this far apart.
  void set_schedule_delay(milliseconds delay);

  /// One extra notification and its id; on Android only.
  std::optional<int> set_notification(const notification_plugin::request& notification);
  void clear_notifications(const std::string& which);
  void set_smart_notifications(const std::string& what, const std::string& extra = {});

  /// How long after a registration each reminder is due.
  const std::vector<std::chrono::seconds> time_def;
  /// Taken on by `init` in a build with `push_notifications_smart`. None ships with the game.
  lib_notification_smart* smart_module = nullptr;

 private:
  bool first_run_delay_allows();
  void start(const notification_init_params& params);
  void load_smart_notifications();
  /// The build's entry, in the language last set.
  reminder_entry localised_entry(int index);
  void schedule(const reminder_entry& entry, std::chrono::seconds offset);
  void on_system_event(system_event event);
  void on_resume();

  context& game_;
  scope tasks_;
  std::optional<notification_plugin> android_;
  std::optional<local_notifications> ios_;
  bool initialized_ = false;
  std::optional<std::int64_t> first_run_;
  std::optional<std::int64_t> suspended_at_;
  /// The texts of the entries in the language last set, by index; the build's own stay as made.
  std::map<int, std::string> alerts_;
  milliseconds schedule_delay_ = 0ms;
  slot register_timer_;
  decltype(lib_notification_smart::set_smart_notifications) smart_notifications_func_;
};

}  // namespace zumbelo
