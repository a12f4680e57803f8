#pragma once

#include "core/settings/app_store.hpp"
#include "lib_ads/hook.hpp"

namespace zumbelo {

/// The hooks with which a network's debug screen works.
struct test_hooks {
  zumbelo::init_params init_params;
  hook interstitial_params;
  hook video_params;
  hook rewarded_video_params;
  hook banner_params;
  hook native_ad_params;
  /// An interstitial that is a picture, and one that is a film.
  hook interstitial_params_i;
  hook interstitial_params_v;
  /// A second placement of the kind, for the networks that are tried with two.
  std::optional<hook> interstitial_params_2;
  std::optional<hook> rewarded_video_params_2;
};

/// Made-up ids that spell out their store, network and kind.
test_hooks lib_ads_settings_test(app_store store, std::string_view provider);

}  // namespace zumbelo
