#pragma once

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

/// A plugin's event, as the adapter read it.
struct plugin_answer {
  std::string name;
  std::optional<std::string> provider;
  std::optional<std::string> type;
  std::optional<std::string> status;
  std::optional<std::string> info;
};

/// What an adapter tells the mediation, on the event bus; also from inside a load.
struct unit_event {
  ad_unit unit;
  unit_action action;
  std::string provider;
  bool success = false;
  /// Why a load failed.
  std::optional<std::string> info;
  /// The plugin's event that led to this one; absent when the adapter answered by itself.
  std::optional<plugin_answer> _event;
  /// A reward's data as the plugin sent them, in JSON: their form is the network's.
  std::optional<std::string> data;
};

}  // namespace zumbelo
