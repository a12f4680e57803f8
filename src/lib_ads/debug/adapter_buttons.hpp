#pragma once

#include <nlohmann/json.hpp>

#include "lib_ads/debug/debug_column.hpp"
#include "lib_ads/debug/lib_ads_settings_test.hpp"

namespace zumbelo {

class lib_ads_utils;
class network_adapter;

/// The answer to a debug screen's question whether an ad is ready.
struct info_event {
  std::string provider;
  std::optional<bool> interstitial_ready;
  std::optional<bool> rewarded_ready;
};

/// The labels of the buttons for one type of ad; an empty one leaves its button out.
struct ad_labels {
  std::string load;
  std::string show;
  std::string ready;
  /// What the answer of the ready button is printed after, when it is not the label.
  std::string said_as;
};

/// The groups of buttons that the networks' debug screens have in common.
struct adapter_buttons {
  void init(const init_params& params, std::string label = "Init");
  void interstitial(const hook& entry, std::string ready = "Interstitial ready");
  void rewarded(const hook& entry, std::string ready = "Rewarded Ready");
  void ads(ad_type type, const hook& entry, const ad_labels& labels);
  void banner(const hook& entry);
  void test_devices();

  /// One button, which calls a function of the plugin.
  void call(std::string label, const std::string& function,
            const std::optional<nlohmann::json>& argument = {});

  debug_column& column;
  network_adapter& adapter;
  lib_ads_utils& utils;
  /// The ready buttons also raise `info_event`.
  bool announce_readiness = false;
};

}  // namespace zumbelo
