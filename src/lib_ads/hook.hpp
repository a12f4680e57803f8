#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib_ads/unit_event.hpp"

namespace zumbelo {

/// The key of the maker's own ad network.
inline constexpr std::string_view house_provider = "tarvik";

/// An `interstitial_video` can be skipped and takes an interstitial's place.
enum class ad_type { interstitial, interstitial_video, rewarded_video, banner, panel };

/// The name in the settings document.
std::string_view to_string(ad_type type);
std::optional<ad_type> parse_ad_type(std::string_view name);
ad_unit unit_of(ad_type type);

/// Where a banner stands; the settings document says "bottom" or means the top.
enum class banner_align { top, bottom };

/// The word that the plugins take.
std::string_view to_string(banner_align align);

/// What a network calls an app, a zone or a placement.
using ad_id = std::optional<std::string>;

/// How often a placement may show a rewarded video; an absent limit is none.
struct video_limits {
  std::optional<double> shows_per_day;
  std::optional<double> shows_per_hour;
};

/// One source of ads: an entry of the settings document, with the members of its "par" merged in.
struct hook {
  /// The provider's key ("p"), and what the document called it when that was another.
  std::string provider;
  std::optional<std::string> p_orig;
  ad_id pid;
  ad_id sid;
  ad_id tid;
  /// Absent for a type that this game does not know.
  std::optional<ad_type> ty;

  /// Lower plays first ("pr").
  double priority = 0;
  /// Shows in one cycle of the play list.
  double cap = 1;
  /// May show at the first request of a run.
  bool shows_at_once = false;
  /// Hooks of the same group ("mid") share their count of shows.
  std::optional<std::string> count_group;
  /// Is not loaded right after an ad of its own provider ("fpe").
  bool not_after_own_provider = false;
  /// By placement name.
  std::map<std::string, video_limits, std::less<>> limits;

  banner_align yAlign = banner_align::top;
  std::string size = "small";
  std::string banner_size = "CALCULATED";
  std::optional<double> banner_width;
  double banner_height = 50;
  /// Appended to a house ad's request.
  std::string url_params;
};

/// What an adapter is started with: the ids of one of its hooks, and a summary of them all.
struct init_params {
  ad_id pid;
  ad_id sid;
  ad_id tid;
  /// The `sid` of every hook of the provider, in the document's order.
  std::vector<std::string> all_sids;
  std::set<ad_type> types;
  std::optional<bool> restrict_device_id;

  static init_params from(const hook& entry) { return {entry.pid, entry.sid, entry.tid}; }
};

}  // namespace zumbelo
