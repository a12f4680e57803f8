/*
 * Makes the hooks for a network's debug screen, with ids built from the store, the provider and
 * the kind of ad, so that an id shows which hook it came from.
 */
#include "lib_ads/debug/lib_ads_settings_test.hpp"

#include <fmt/core.h>

namespace zumbelo {

test_hooks lib_ads_settings_test(app_store store, std::string_view provider) {
  const auto made_up = [&](std::string_view kind) {
    // For the kind "banner", a store that reads "s" and a provider "p", `pid` is
    // "test-s-p-banner-1"; `sid` ends in -2 and `tid` in -3.
    const std::string stem = fmt::format("test-{}-{}-{}", to_string(store), provider, kind);
    return hook{.provider = std::string(provider),
                .pid = stem + "-1",
                .sid = stem + "-2",
                .tid = stem + "-3"};
  };
  test_hooks hooks{.init_params = init_params::from(made_up("app")),
                   .interstitial_params = made_up("interstitial"),
                   .video_params = made_up("video"),
                   .rewarded_video_params = made_up("rewarded"),
                   .banner_params = made_up("banner"),
                   .native_ad_params = made_up("native"),
                   .interstitial_params_i = made_up("interstitial-image"),
                   .interstitial_params_v = made_up("interstitial-video"),
                   .interstitial_params_2 = made_up("second-interstitial"),
                   .rewarded_video_params_2 = made_up("second-rewarded")};
  // `made_up` fills every `sid`, so both can be dereferenced.
  hooks.init_params.all_sids = {*hooks.interstitial_params.sid, *hooks.rewarded_video_params.sid};
  return hooks;
}

}  // namespace zumbelo
