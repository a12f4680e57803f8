/*
 * Writes the calls of three analytics services to the journal. Setup goes through the plugins,
 * while events and screens pass through two shared helpers. These give every service's entries the
 * same shape, so an entry does not tell which service it came from.
 */
#include "platform/device/analytics_services.hpp"

#include <nlohmann/json.hpp>

#include "platform/device/journal.hpp"
#include "platform/device/plugins.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

void record_event(runtime& platform, const std::string& name, const analytics_params& params) {
  // Starts as an object so that an event without parameters is recorded with {} and not null.
  json fields = json::object();
  for (const auto& [key, value] : params) {
    // The visitor converts whichever type the variant holds, so values keep their kind: the
    // integer 3 is written as 3, not as "3", and a flag as true or false.
    fields[key] = std::visit([](const auto& plain) { return json(plain); }, value);
  }
  platform.journal().record("analytics", {{"name", name}, {"params", fields}});
}

void record_screen(runtime& platform, const std::string& name) {
  platform.journal().record("screen", {{"name", name}});
}

}  // namespace

firebase_analytics::firebase_analytics(runtime& platform) : platform_(platform) {
  platform.plugins().call("firebase_analytics", "init");
}

void firebase_analytics::set_debug_mode(bool on) {
  platform_.plugins().call("firebase_analytics", "set_debug_mode", json::array({on}));
}

void firebase_analytics::log_event(const std::string& name, const analytics_params& params) {
  record_event(platform_, name, params);
}

void firebase_analytics::log_error(const std::string& message) {
  // An error is an ordinary event under the fixed name "errors", so it lands among the "analytics"
  // entries and has no kind of its own.
  record_event(platform_, "errors", {{"message", message}});
}

void firebase_analytics::log_screen(const std::string& name) {
  record_screen(platform_, name);
}

google_analytics::google_analytics(runtime& platform, const std::string& app_name,
                                   const std::string& tracking_id)
    : platform_(platform) {
  // Arguments go as an array, so only their order tells the name from the id.
  platform.plugins().call("google_analytics", "init", json::array({app_name, tracking_id}));
}

void google_analytics::log_event(const std::string& category, const std::string& action,
                                 const std::string& label) {
  // The category takes the place of the event's name; the action and the label become its
  // parameters.
  record_event(platform_, category, {{"action", action}, {"label", label}});
}

void google_analytics::log_screen(const std::string& name) {
  record_screen(platform_, name);
}

game_analytics::game_analytics(runtime& platform, const std::string& game_key,
                               const std::string& secret_key, const std::string& build_name)
    : platform_(platform) {
  // The journal is a log, and a log never holds a secret.
  const std::string masked(secret_key.size(), '*');
  // `init` receives the mask in place of the key. It is as long as the key, so one of eight
  // characters shows as eight asterisks.
  platform.plugins().call("game_analytics", "init", json::array({game_key, masked, build_name}));
}

void game_analytics::log_event(const std::string& category, const std::string& event_id) {
  record_event(platform_, category, {{"event_id", event_id}});
}

}  // namespace zumbelo
