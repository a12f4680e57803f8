/*
 * Turns the calls of two notification interfaces into calls on `plugins`, one plugin name for each
 * interface. Scheduling leaves two journal entries: the plugin call that `plugins::call` records,
 * then a "notification" entry in one form for both interfaces. Ids are counted here in each
 * object, whatever the plugin answers.
 */
#include "platform/device/notifications.hpp"

#include <nlohmann/json.hpp>

#include "platform/device/journal.hpp"
#include "platform/device/plugins.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

constexpr const char* android_plugin = "plugin.tarvik.notifications_v2";
constexpr const char* ios_service = "local_notifications";

// The delay is stored as a bare number of seconds, so a minute and a half becomes 90.
void record_notification(runtime& platform, const std::string& text, std::chrono::seconds delay) {
  platform.journal().record("notification", {{"text", text}, {"delay", delay.count()}});
}

}  // namespace

void notification_plugin::SetDebugMode(bool on) {
  platform_.plugins().call(android_plugin, "SetDebugMode", json::array({on}));
}

void notification_plugin::SetExactMode(bool on) {
  platform_.plugins().call(android_plugin, "SetExactMode", json::array({on}));
}

int notification_plugin::schedule_notification(const request& notification) {
  json fields{{"text", notification.text}, {"delay", notification.delay.count()}};
  // An absent group or tag leaves its key out, so a script can tell it from an empty text.
  if (notification.group) fields["group"] = *notification.group;
  if (notification.tag) fields["tag"] = *notification.tag;
  platform_.plugins().call(android_plugin, "schedule_notification", json::array({fields}));
  record_notification(platform_, notification.text, notification.delay);
  // The first id is 1, and `cancel_all` does not start the count again.
  return ++last_id_;
}

void notification_plugin::cancel_all() {
  platform_.plugins().call(android_plugin, "cancel_all");
}

void notification_plugin::clear_notifications(const std::string& which) {
  platform_.plugins().call(android_plugin, "clear_notifications", json::array({which}));
}

int local_notifications::schedule(std::chrono::seconds delay, const options& notification) {
  // Unlike the optional fields of the Android request, these four are always sent, with a badge or
  // category of 0 when unset.
  const json fields{{"alert", notification.alert},
                    {"badge", notification.badge},
                    {"custom", notification.custom},
                    {"category", notification.category}};
  // Here the delay is an argument of its own ahead of the fields; the Android call carries it
  // inside them.
  platform_.plugins().call(ios_service, "schedule", json::array({delay.count(), fields}));
  record_notification(platform_, notification.alert, delay);
  return ++last_id_;
}

void local_notifications::cancel_all() {
  platform_.plugins().call(ios_service, "cancel_all");
}

}  // namespace zumbelo
