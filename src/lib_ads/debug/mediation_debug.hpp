#pragma once

#include <optional>
#include <string>

#include "platform/units.hpp"

namespace zumbelo {

class debug_column;
class mediation;

/// Shortcuts for a developer; each is applied only when present.
struct debug_params {
  std::optional<std::string> download_settings_url;
  std::optional<bool> get_remote_settings_disabled;
  std::optional<bool> skip_simulator_check;
  std::optional<milliseconds> interstitial_preload_after_time;
  std::optional<milliseconds> video_preload_after_time;
  /// Until the next settings document.
  std::optional<milliseconds> min_time_between_ads;
  std::optional<int> change_scene_max_counter;
  std::optional<milliseconds> interstitial_preload_delay;
  std::optional<milliseconds> video_preload_delay;
};

/// Does nothing outside a debug build.
void set_debug_params(mediation& core, const debug_params& params);

/// A column of buttons on the stage that works the mediation by hand.
ref<debug_column> test(mediation& core, point at = {});

}  // namespace zumbelo
