#pragma once

#include <optional>
#include <string>

namespace zumbelo {

enum class house_ad_status { loaded, noads, displayed, clicked, closed, display_error };

/// Why a house ad could not be loaded or shown.
struct house_ad_failure {
  std::string info;
  /// The request that was answered badly, if that was the cause.
  std::string url;
  /// The server's own explanation, if it gave one.
  std::string details;
};

/// A step in the life of a house interstitial.
struct TarvikAdsEvent {
  house_ad_status status;
  /// The server's id of this serving, once it has answered.
  std::optional<std::string> request_id;
  house_ad_failure failure;
};

/// How an `init` of the house ads ended.
struct lib_ads_event {
  bool success;
  std::string ADID;
  std::string AAID;
  std::string AppId;
  std::optional<std::string> info;
};

/// Closes the house ad on the screen; heard in debug builds only.
struct debug_close_creative {
  bool clicked = false;
};

}  // namespace zumbelo
