#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/app_store.hpp"
#include "lib_ads/adapter/native_library.hpp"

namespace zumbelo {

struct context;

/// What the mediation and all adapters share: the consent flags, the advertising id and the
/// analytics filter.
class lib_ads_utils {
 public:
  explicit lib_ads_utils(context& owner);

  /// Only an ad that is displayed, clicked or watched to its end reaches analytics.
  void log(std::string_view category, std::string_view action) const;

  /// The devices that get test ads; absent for a store without any. This build's store by default.
  std::optional<std::vector<std::string>> get_test_devices(
      std::optional<app_store> store = {}) const;

  /// Reads `ADID` from its file; false, and no change, when that holds none.
  bool load_adid();
  /// `uuid` marks an id that was made up on the device.
  void save_adid(const std::string& adid, bool uuid = false);
  /// Removes the file; `ADID` stays.
  void delete_adid();

  static constexpr std::string_view ADID_FILENAME = "adid.json";
  static constexpr bool vungle_restrict_device_id = true;

  context& game;
  const bool use_android_plugins;
  const bool gdpr_consent;
  /// The user is to be asked for consent.
  bool gdpr_request;
  std::optional<std::string> ADID;
  /// Serves the networks that have no plugin in this build, once one of them has loaded it.
  std::unique_ptr<native_library> tarvikLib;
};

}  // namespace zumbelo
