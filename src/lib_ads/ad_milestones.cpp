/*
 * Counts displayed ads in the stored data and logs each milestone once.
 */
#include "lib_ads/ad_milestones.hpp"

#include "core/context.hpp"
#include "lib_ads/documents/lib_ads_data.hpp"

namespace zumbelo {

std::string ad_milestones::name_of(int milestone) {
  return fmt::format("ads_displayed_{:02}", milestone);
}

void ad_milestones::log_ads_displayed() {
  if (!logging_) return;
  displayed_ads counter = data_.ads_counter().value_or(displayed_ads{});
  ++counter.count;
  for (const int milestone : milestones) {
    // With a count of 10 and 1 and 5 already sent, only 10 is logged; a milestone passed but not
    // yet sent is caught up here.
    if (milestone > counter.count || counter.milestones.contains(milestone)) continue;
    game_.utils.logEvent(name_of(milestone), analytics_params{});
    counter.milestones.insert(milestone);
  }
  data_.set_ads_counter(std::move(counter));
}

}  // namespace zumbelo
