#include "lib_ads/house/creative_record.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/storage/json_fields.hpp"
#include "core/text.hpp"
#include "lib_ads/numeric_text.hpp"

namespace zumbelo {
namespace {

using nlohmann::json;

/// Far more than any ad needs; without a limit one reply could fill the device.
constexpr std::size_t most_assets = 32;

void read_assets(const json& locations, creative_record& creative) {
  // Servers write an empty map as an empty list.
  if (!locations.is_object() && locations != json::array()) return;
  auto& assets = creative.assets.emplace();
  for (const auto& [key, value] : locations.items()) {
    const std::string location = as_text(value).value_or(json_text(value));
    if (!value.is_string() || !is_cache_name(last_path_part(location)) ||
        assets.size() == most_assets) {
      creative.bad_asset = location;
      return;
    }
    assets.emplace(key, location);
  }
}

std::optional<double> shown_figure(const json& record, const char* show, const char* value) {
  return is_set(field(record, show)) ? as_numeric(field(record, value)) : std::nullopt;
}

}  // namespace

std::string house_cache_file(std::string_view name) {
  return fmt::format("{}/{}", house_cache_folder, name);
}

bool is_cache_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         std::ranges::none_of(name,
                              [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; });
}

// A field of the wrong type reads as absent; what decides whether the ad can show is looked at when
// it is loaded.
std::optional<creative_record> decode_creative(const json& record) {
  if (!record.is_object()) return std::nullopt;
  creative_record creative{.tpl_version = as_numeric(field(record, "tpl_version")),
                           .url = as_text(field(record, "url")).value_or(""),
                           .sku = as_text(field(record, "sku")),
                           .rating = {shown_figure(record, "rating_show", "rating_value"),
                                      shown_figure(record, "users_show", "users_value")}};
  if (auto name = as_text(field(record, "template")); name && is_cache_name(*name)) {
    creative.template_name = std::move(name);
  }
  read_assets(field(record, "assets"), creative);
  return creative;
}

}  // namespace zumbelo
