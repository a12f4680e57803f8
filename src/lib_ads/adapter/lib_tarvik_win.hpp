#pragma once

#include <optional>

#include "lib_ads/adapter/native_library.hpp"

namespace zumbelo {

struct context;

// What the Windows host is asked for, on the event bus.

struct showAdMobBanner {
  std::string ad_unit_id;
  std::optional<std::string> ad_mode;
};

struct showAdMobInterstitial {
  std::string ad_unit_id;
  std::optional<std::string> ad_mode;
};

struct removeAdMobBanner {};

/// Takes the native library's place on Windows, where the host shows AdMob's ads itself.
class lib_tarvik_win : public native_library {
 public:
  explicit lib_tarvik_win(context& game);

  void remove_banner();
  /// The unit "destroy" removes the banner.
  void loadAdmob(std::string ad_unit_id, std::optional<std::string> ad_mode = {});
  void loadAdmobInterstitial(std::string ad_unit_id, std::optional<std::string> ad_mode = {});

  /// The host knows none of the library's commands, so each is only a debug line.
  nlohmann::json send(const std::string& entry, const nlohmann::json& args) override;

 private:
  context& game_;
};

}  // namespace zumbelo
