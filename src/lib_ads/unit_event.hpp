#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace zumbelo {

/// Each but `native_ad` has a play list of its own.
enum class ad_unit { interstitial, video, banner, panel, native_ad };

enum class unit_action {
  preload,         ///< The answer to a load.
  show,            ///< The answer to a banner's load.
  displayed,       ///< The ad is on the screen.
  playback_ended,  ///< With `success`, the reward is earned.
  closed,
  clicked,
  is_loaded,
};

/// What an adapter tells the mediation, on the event bus; also from inside a load.
struct unit_event {
  ad_unit unit;
  unit_action action;
  std::string provider;
  bool success = false;
  /// Why a load failed.
  std::optional<std::string> info;
  /// The plugin's event that led to this one, and its reward data; both last only for the dispatch.
  const nlohmann::json* _event = nullptr;
  const nlohmann::json* data = nullptr;
};

}  // namespace zumbelo
