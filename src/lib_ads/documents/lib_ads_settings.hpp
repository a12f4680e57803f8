#pragma once

#include <nlohmann/json_fwd.hpp>

#include "lib_ads/hook.hpp"

namespace zumbelo {

struct settings;

/// The ads settings document, as far as it concerns this build's store.
struct lib_ads_settings {
  bool is_eu = false;
  /// Between two downloads.
  double refresh_hours = 0;
  /// The placements that may show an interstitial.
  std::vector<std::string> hook_names;
  std::optional<double> seconds_between_ads;
  std::string version = "0";
  /// In the document's order.
  std::vector<hook> hooks;
};

/// Whether the document is for this product and store, and every hook of the store is complete.
bool is_settings_valid(const nlohmann::json& document, const settings& build);

/// Turns the priorities of a valid document's store into numbers.
void normalise_priorities(nlohmann::json& document, const settings& build);

/// Nothing for an invalid document; any other value of the wrong type counts as missing.
std::optional<lib_ads_settings> read_settings(const nlohmann::json& document,
                                              const settings& build);

/// The document that serves until one has been downloaded.
nlohmann::json default_settings_document(const settings& build);

}  // namespace zumbelo
