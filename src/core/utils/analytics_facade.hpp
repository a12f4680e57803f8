#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/analytics_services.hpp"

namespace zumbelo {

struct context;

/// The one way to the analytics services. While ads are off every call answers false and sends
/// nothing; a service that is not set up is skipped.
class analytics_facade {
 public:
  explicit analytics_facade(context& game) : game_(game) {}

  /// Each answers whether its service is now set up.
  bool init_google_analytics();
  bool init_firebase_analytics();
  bool init_gameanalytics();

  /// An event named `category` with the one parameter `action`, whose value is `label`.
  bool logEvent(std::string_view category, std::string_view action,
                std::optional<std::string_view> label = {});
  bool logEvent(std::string_view category, std::string_view action, int label);
  /// `logEvent("crosspromo_v3", analytics_params{{"app_name", name}})`
  bool logEvent(std::string_view category, const analytics_params& parameters);
  bool logScreen(std::string_view name);

  /// A GameAnalytics event; false without that service.
  bool log(std::string_view event, std::string_view category = "design");

 private:
  bool enabled() const;

  context& game_;
  std::optional<google_analytics> google_;
  std::optional<firebase_analytics> firebase_;
  std::optional<game_analytics> gameanalytics_;
};

}  // namespace zumbelo
