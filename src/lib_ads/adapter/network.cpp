/*
 * Settles what a network's table leaves open: which plugin function serves an ad type and call,
 * and which event words the network knows. In both, the network's own entries win over the shared
 * defaults.
 */
#include "lib_ads/adapter/network.hpp"

#include <array>

namespace zumbelo {
namespace {

/// By `ad_type`, then by `ad_call`.
constexpr std::array<std::array<const char*, 3>, 4> usual_names{{
    {"load_interstitial", "is_interstitial_loaded", "show_interstitial"},
    {"load_skippable_video", "is_skippable_video_loaded", "show_skippable_video"},
    {"load_video", "is_video_loaded", "show_video"},
    {"load_banner", "is_banner_loaded", "show_banner"},
}};

}  // namespace

std::string network::function_name(ad_type type, ad_call call) const {
  // Throws for a type without an entry in `ads`, so callers make sure of the type first.
  const auto& names = ads.at(type).names;
  if (names.contains(call)) return names.at(call);
  return usual_names.at(static_cast<std::size_t>(type)).at(static_cast<std::size_t>(call));
}

std::vector<event_word> network::words() const {
  std::map<std::pair<ad_unit, ad_step>, std::string_view> statuses;
  for (const auto& [type, calls] : ads) {
    for (const event_word& word : standard_words(unit_of(type))) {
      statuses[{word.unit, word.step}] = word.status;
    }
  }
  // Written last, so that an own word replaces the standard one for the same unit and step; one
  // with the status `unreported` takes it out altogether.
  for (const event_word& word : own_words) statuses[{word.unit, word.step}] = word.status;

  std::vector<event_word> known;
  for (const auto& [meaning, status] : statuses) {
    if (status != unreported) known.push_back({meaning.first, meaning.second, status});
  }
  return known;
}

}  // namespace zumbelo
