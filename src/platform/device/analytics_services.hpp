#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/runtime.hpp"

// Making one of these services sets it up. A phone port forwards their calls; here they are only
// written to the journal.

namespace zumbelo {

using analytics_value = std::variant<bool, std::int64_t, double, std::string>;
using analytics_params = std::map<std::string, analytics_value>;

class firebase_analytics {
 public:
  explicit firebase_analytics(runtime& platform);

  void set_debug_mode(bool on);
  void log_event(const std::string& name, const analytics_params& params);
  void log_error(const std::string& message);
  void log_screen(const std::string& name);

 private:
  runtime& platform_;
};

class google_analytics {
 public:
  google_analytics(runtime& platform, const std::string& app_name, const std::string& tracking_id);

  void log_event(const std::string& category, const std::string& action, const std::string& label);
  void log_screen(const std::string& name);

 private:
  runtime& platform_;
};

class game_analytics {
 public:
  game_analytics(runtime& platform, const std::string& game_key, const std::string& secret_key,
                 const std::string& build_name);

  void log_event(const std::string& category, const std::string& event_id);

 private:
  runtime& platform_;
};

}  // namespace zumbelo
