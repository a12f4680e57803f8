#pragma once

#include <map>

#include "lib_ads/unit_event.hpp"
#include "platform/units.hpp"

namespace zumbelo {

struct settings;

/// The mediation's waiting times.
struct ad_timings {
  explicit ad_timings(const settings& build);

  static constexpr std::chrono::seconds default_time_between_ads{60};

  milliseconds MIN_TIME_BETWEEN_ADS = default_time_between_ads;
  /// A longer absence starts the mediation afresh.
  std::chrono::seconds MAX_SUSPEND_TIME = 3600s;
  /// How long a hook is left alone after a load that failed.
  std::chrono::seconds NO_FILL_RETRY_TIME = 60s;
  /// After a pass that found nothing to load.
  milliseconds LOOP_RETRY_TIME = 45s;
  /// From the settings' arrival to a unit's first load.
  std::map<ad_unit, milliseconds> PRELOAD_AFTER_TIME;
  /// From one ad to the load of the next.
  std::map<ad_unit, milliseconds> PRELOAD_DELAY{{ad_unit::interstitial, 1s},
                                                {ad_unit::video, 100ms}};
};

}  // namespace zumbelo
