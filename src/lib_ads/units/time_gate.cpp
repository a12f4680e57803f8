/*
 * Lets interstitials through by the time since the last ad stamp, and restarts that wait with each
 * one it allows.
 */
#include "lib_ads/units/time_gate.hpp"

#include "lib_ads/mediation.hpp"

namespace zumbelo {

bool time_gate::should_show_interstitial(const hook& entry) {
  const std::chrono::seconds waited{std::abs(core_.now() - global_last_ad_shown)};
  // A refused first request also sets the flag, so later ones go by time.
  const bool allowed = std::exchange(was_tried_before, true)
                           ? waited >= core_.timings().MIN_TIME_BETWEEN_ADS
                           : entry.shows_at_once;
  if (allowed) {
    stamp();
    core_.data().stamp(ads_stamp::last_suspend);
  }
  return allowed;
}

void time_gate::stamp() {
  global_last_ad_shown = core_.now();
}

}  // namespace zumbelo
