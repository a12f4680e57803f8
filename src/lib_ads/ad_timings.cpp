/*
 * Fills in the mediation's waiting times from the build settings, then adjusts them for debug
 * builds and ironSource.
 */
#include "lib_ads/ad_timings.hpp"

#include "core/settings/settings.hpp"

namespace zumbelo {

ad_timings::ad_timings(const settings& build)
    : PRELOAD_AFTER_TIME{{ad_unit::banner, build.preload_time_banner},
                         {ad_unit::interstitial, build.preload_time_interstitial},
                         {ad_unit::video, build.preload_time_video},
                         {ad_unit::panel, build.preload_time_panel}} {
  if (build.debug) {
    MAX_SUSPEND_TIME = 600s;
    NO_FILL_RETRY_TIME = 10s;
  }
  if (build.ironsource_mediation) {
    // Overrides the interstitial and video times taken from the settings; banner and panel keep
    // theirs.
    LOOP_RETRY_TIME = 5s;
    PRELOAD_AFTER_TIME[ad_unit::interstitial] = 10s;
    PRELOAD_AFTER_TIME[ad_unit::video] = 12s;
    PRELOAD_DELAY[ad_unit::video] = 2s;
  }
}

}  // namespace zumbelo
