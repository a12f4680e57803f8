#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace zumbelo {

inline constexpr const char* house_cache_folder = "xpcache";

/// The document that holds a template or an asset of that name.
std::string house_cache_file(std::string_view name);

/// Whether a name from the ad server stays inside the cache folder.
bool is_cache_name(std::string_view name);

/// What a star rating shows; a figure that is not to be shown is absent.
struct rating_figures {
  std::optional<double> stars;
  std::optional<double> users;
};

/// One ad, as the ad server serves it.
struct creative_record {
  /// Absent also when it is no plain file name.
  std::optional<std::string> template_name;
  std::optional<double> tpl_version;
  /// Each asset's address without its scheme, by the key that templates use.
  std::optional<std::map<std::string, std::string>> assets;
  /// The first address that is unfit to be fetched and stored, if any.
  std::optional<std::string> bad_asset;
  /// Where a click leads.
  std::string url;
  /// The advertised app.
  std::optional<std::string> sku;
  rating_figures rating;
};

/// Nothing unless it is a record; a field of the wrong type counts as absent.
std::optional<creative_record> decode_creative(const nlohmann::json& record);

}  // namespace zumbelo
