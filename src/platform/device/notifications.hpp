#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/runtime.hpp"

// The two ways of scheduling a local notification. A phone port forwards their calls; here they
// are only written to the journal.

namespace zumbelo {

/// The maker's Android plugin.
class notification_plugin {
 public:
  struct request {
    std::string text;
    std::chrono::seconds delay{};
    std::optional<std::string> group;
    std::optional<std::string> tag;
  };

  explicit notification_plugin(runtime& platform) : platform_(platform) {}

  void SetDebugMode(bool on);
  void SetExactMode(bool on);
  /// Answers the notification's id.
  int schedule_notification(const request& notification);
  void cancel_all();
  void clear_notifications(const std::string& which);

 private:
  runtime& platform_;
  int last_id_ = 0;
};

/// The system's own service on iOS.
class local_notifications {
 public:
  struct options {
    std::string alert;
    int badge = 0;
    std::map<std::string, std::string> custom;
    int category = 0;
  };

  explicit local_notifications(runtime& platform) : platform_(platform) {}

  /// Answers the notification's id.
  int schedule(std::chrono::seconds delay, const options& notification);
  void cancel_all();

 private:
  runtime& platform_;
  int last_id_ = 0;
};

}  // namespace zumbelo
