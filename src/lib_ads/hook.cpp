/*
 * Translates ad types to and from their names in the settings document, and to the unit that shows
 * them, through one table indexed by the enum's value.
 */
#include "lib_ads/hook.hpp"

#include <array>

namespace zumbelo {
namespace {

struct type_facts {
  std::string_view name;
  ad_unit unit;
};

/// In the order of `ad_type`.
constexpr std::array<type_facts, 5> types{{{"interstitial", ad_unit::interstitial},
                                           {"interstitial_video", ad_unit::interstitial},
                                           {"rewarded_video", ad_unit::video},
                                           {"banner", ad_unit::banner},
                                           {"panel", ad_unit::panel}}};

}  // namespace

std::string_view to_string(ad_type type) {
  return types.at(static_cast<std::size_t>(type)).name;
}

std::optional<ad_type> parse_ad_type(std::string_view name) {
  for (std::size_t i = 0; i < types.size(); ++i) {
    // The position is cast back to the enum, so a new type needs its row at the matching place.
    if (types[i].name == name) return static_cast<ad_type>(i);
  }
  // An unknown name is no error: `read_hook` keeps the hook, without a type.
  return std::nullopt;
}

ad_unit unit_of(ad_type type) {
  return types.at(static_cast<std::size_t>(type)).unit;
}

std::string_view to_string(banner_align align) {
  return align == banner_align::bottom ? "bottom" : "top";
}

}  // namespace zumbelo
