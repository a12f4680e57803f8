#pragma once

#include <vector>

#include "core/settings/setting_keys.hpp"
#include "core/settings/settings.hpp"

namespace zumbelo {

/// Which build of the game to be.
struct build_choice {
  app_store store = app_store::play;
  bool debug = false;
  std::vector<setting_override> overrides;
};

/// What the settings need to know of the device.
struct device_traits {
  bool simulator = false;
  std::optional<int> android_api_level;  ///< Absent on other systems.
  bool side_cutout = false;
};

/// The settings of a build. An override replaces the built value of its setting, and settings
/// derived from that one follow it. Throws `bad_setting`.
settings make_settings(const build_choice& build, const device_traits& device = {});

}  // namespace zumbelo
