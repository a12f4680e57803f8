#pragma once

#include <map>
#include <set>
#include <string>

#include "core/settings/app_store.hpp"

namespace zumbelo {

struct settings;

using provider_keys = std::set<std::string, std::less<>>;

/// The networks that each store's build carries.
using lib_ads_config = std::map<app_store, provider_keys>;

lib_ads_config built_in_config();

/// The providers that this build may use, by its `ads_provider_mode`.
provider_keys provider_map(const settings& build, const lib_ads_config& config);

}  // namespace zumbelo
