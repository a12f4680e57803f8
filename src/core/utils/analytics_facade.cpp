#include "core/utils/analytics_facade.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "platform/device/device.hpp"

namespace zumbelo {
namespace {

constexpr std::string_view analytics_tag = "UTILS";
constexpr std::string_view no_label = "not_set";
constexpr std::size_t max_name_bytes = 40;
constexpr std::size_t max_value_bytes = 100;

std::string one_short_line(std::string_view text, std::size_t bytes) {
  std::string line(cut_to_bytes(text, bytes));
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

analytics_params within_firebase_limits(const analytics_params& parameters) {
  analytics_params prepared;
  for (const auto& [name, value] : parameters) {
    const auto* const text = std::get_if<std::string>(&value);
    prepared[one_short_line(name, max_name_bytes)] =
        text ? analytics_value(one_short_line(*text, max_value_bytes)) : value;
  }
  return prepared;
}

nlohmann::json as_json(const analytics_params& parameters) {
  auto record = nlohmann::json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { record[parameter.first] = value; }, parameter.second);
  }
  return record;
}

}  // namespace

bool analytics_facade::init_google_analytics() {
  const settings& build = game_.tarvik_settings;
  if (!enabled() || !build.google_analytics || build.gaId.value_or("").empty()) return false;
  if (!google_) google_.emplace(game_.platform, build.appName, *build.gaId);
  return true;
}

bool analytics_facade::init_firebase_analytics() {
  const settings& build = game_.tarvik_settings;
  if (!enabled() || !build.google_firebase) return false;
  if (!build.nativeExtensions || game_.platform.device().is_simulator()) return false;
  if (!firebase_) firebase_.emplace(game_.platform).set_debug_mode(build.debug);
  return true;
}

bool analytics_facade::init_gameanalytics() {
  const settings& build = game_.tarvik_settings;
  if (!enabled() || !build.gameanalytics_game_key || !build.gameanalytics_secret_key) return false;
  if (!gameanalytics_) {
    gameanalytics_.emplace(game_.platform, *build.gameanalytics_game_key,
                           *build.gameanalytics_secret_key, build.app_version);
  }
  return true;
}

bool analytics_facade::logEvent(std::string_view category, std::string_view action,
                                std::optional<std::string_view> label) {
  if (!enabled()) return false;
  const std::string name(category);
  const std::string value(label.value_or(no_label));
  game_.debug_log(analytics_tag, "logEvent: {}, {}, {}", category, action, value);
  if (google_) google_->log_event(name, std::string(action), value);
  if (firebase_ && category == "errors") {
    firebase_->log_error(label ? fmt::format("{} {}", action, *label) : std::string(action));
  } else if (firebase_) {
    firebase_->log_event(name, within_firebase_limits({{std::string(action), value}}));
  }
  return true;
}

bool analytics_facade::logEvent(std::string_view category, std::string_view action, int label) {
  return logEvent(category, action, std::to_string(label));
}

bool analytics_facade::logEvent(std::string_view category, const analytics_params& parameters) {
  if (!enabled()) return false;
  const std::string name(category);
  const nlohmann::json record = as_json(parameters);
  game_.debug_log(analytics_tag, "logEvent: {}", category);
  game_.utils.print_r(record, "## logEvent: " + name);
  if (google_) google_->log_event(name, json_text(record), std::string(no_label));
  if (firebase_) firebase_->log_event(name, within_firebase_limits(parameters));
  return true;
}

bool analytics_facade::logScreen(std::string_view name) {
  if (!enabled()) return false;
  game_.debug_log(analytics_tag, "logScreen: {}", name);
  if (google_) google_->log_screen(std::string(name));
  if (firebase_) firebase_->log_screen(std::string(name));
  return true;
}

bool analytics_facade::log(std::string_view event, std::string_view category) {
  if (!enabled() || !gameanalytics_) return false;
  gameanalytics_->log_event(std::string(category), std::string(event));
  return true;
}

bool analytics_facade::enabled() const {
  return game_.switched.showAds;
}

}  // namespace zumbelo
