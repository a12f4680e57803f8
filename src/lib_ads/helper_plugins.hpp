#pragma once

#include "platform/time/scope.hpp"

namespace zumbelo {

struct context;
class lib_ads_utils;

inline constexpr const char* native_utils_plugin = "plugin.tarvik.nativeutils";
inline constexpr const char* ad_quality_plugin = "plugin.tarvik.ironsource.adquality";

/// The two native plugins that show no ads but come before them: one makes up an advertising id,
/// the other watches the ads' quality.
class helper_plugins {
 public:
  explicit helper_plugins(lib_ads_utils& utils);

  void prepare_advertising_id();
  /// Calls back at once, or when the ad-quality plugin has started.
  void start_ad_quality(const std::function<void()>& go_on);

 private:
  bool has_native_plugins() const;
  bool has_native_utils() const;

  lib_ads_utils& utils_;
  context& game_;
  scope tasks_;
  slot waiting_;
};

}  // namespace zumbelo
