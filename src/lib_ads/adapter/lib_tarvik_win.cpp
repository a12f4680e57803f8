/*
 * Passes AdMob requests on as events on the platform's bus, where listeners can act on them,
 * instead of calling a native plugin. Other entries are only logged.
 */
#include "lib_ads/adapter/lib_tarvik_win.hpp"

#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/storage/json_fields.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {

lib_tarvik_win::lib_tarvik_win(context& game) : native_library(game.platform), game_(game) {}

void lib_tarvik_win::remove_banner() {
  platform.events().dispatch(removeAdMobBanner{});
}

void lib_tarvik_win::loadAdmob(std::string ad_unit_id, std::optional<std::string> ad_mode) {
  // The word "destroy" in place of an ad unit id removes the banner; the interstitial call has no
  // such special value.
  if (ad_unit_id == "destroy") return remove_banner();
  platform.events().dispatch(showAdMobBanner{std::move(ad_unit_id), std::move(ad_mode)});
}

void lib_tarvik_win::loadAdmobInterstitial(std::string ad_unit_id,
                                           std::optional<std::string> ad_mode) {
  platform.events().dispatch(showAdMobInterstitial{std::move(ad_unit_id), std::move(ad_mode)});
}

nlohmann::json lib_tarvik_win::send(const std::string& entry, const nlohmann::json& args) {
  game_.debug_log("LIB_TARVIK_WIN", "{} {} is not offered", entry, json_text(args));
  // Becomes a JSON null, so callers get an empty answer and not an exception.
  return nullptr;
}

}  // namespace zumbelo
