#pragma once

#include "lib_ads/house/ad_server.hpp"
#include "lib_ads/house/creative_loader.hpp"
#include "lib_ads/provider_lib.hpp"

namespace zumbelo {

/// The maker's own ad network: interstitials that come from its ad server, with no plugin.
class lib_ads_tarvik : public provider_lib {
 public:
  lib_ads_tarvik(lib_ads_utils& shared, parental_gate& gate);

  void init(const init_params& params) override;
  void load_interstitial(const hook& entry) override;
  void show_interstitial(const hook& entry) override;
  /// Raises its answer as an event too.
  bool is_interstitial_loaded() const;
  void onSystemEvent(system_event_type) override { print("onSystemEvent"); }

 private:
  /// Answers what there is to say of an outcome other than a plain success.
  std::optional<std::string> start(const init_params& params);
  void check_referrer();
  bool is_ready() const { return interstitial_ && interstitial_->is_ready(); }
  void on_adsRequest(const TarvikAdsEvent& event);
  void answer(unit_action action, bool success, std::optional<std::string> info = {}) const;
  void add_debug_buttons(debug_column& column) override;

  parental_gate& gate_;
  ad_server server_;
  bool initialized_ = false;
  /// Made by the first load, whose app id it keeps.
  std::optional<creative_loader> interstitial_;
};

}  // namespace zumbelo
