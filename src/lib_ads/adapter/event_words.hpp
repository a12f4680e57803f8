#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lib_ads/unit_event.hpp"

namespace zumbelo {

/// What a plugin can report of an ad. The last four end a video.
enum class ad_step {
  loaded,
  noads,
  displayed,
  clicked,
  closed,
  finished,
  error,
  aborted,
  cancelled
};

/// A network's word for one step of one kind of ad.
struct event_word {
  ad_unit unit;
  ad_step step;
  std::string_view status;

  /// "interstitial_loaded", "rewarded_finished", ...
  std::string analytics_action() const;
  /// What the mediation hears of it, if anything.
  std::optional<unit_event> to_unit_event() const;
};

/// In a list of differences: the network does not report this step.
inline constexpr std::string_view unreported{};

/// The `type` of a plugin's events about that unit.
std::string_view plugin_type(ad_unit unit);
/// What the unit's analytics actions start with.
std::string_view analytics_name(ad_unit unit);

/// The words that most networks use for that unit.
std::vector<event_word> standard_words(ad_unit unit);

}  // namespace zumbelo
