/*
 * Decides which ad providers a build may use, from its mode and, in "config" mode, from its
 * store's entry in the given table.
 */
#include "lib_ads/documents/lib_ads_config.hpp"

#include "core/settings/settings.hpp"

namespace zumbelo {

lib_ads_config built_in_config() {
  return {
      {app_store::play,
       {"tarvik", "adcolony", "admob", "applovin", "inmobi", "ironsource", "kidoz", "superawesome",
        "vungle"}},
      {app_store::amazon, {"tarvik", "adcolony", "admob"}},
      {app_store::itunes,
       {"tarvik", "admob", "applovin", "inmobi", "kidoz", "superawesome", "unityads", "vungle"}}};
}

provider_keys provider_map(const settings& build, const lib_ads_config& config) {
  if (build.ads_provider_mode == "fyber") return {"fyber", "admob"};
  if (build.ads_provider_mode == "appodeal") return {"appodeal", "chartboost"};
  const auto store = config.find(build.targetPlatform);
  // Another mode, or a store that the table lacks, gives an empty set, so that no provider is
  // allowed.
  if (build.ads_provider_mode != "config" || store == config.end()) return {};
  return store->second;
}

}  // namespace zumbelo
