#pragma once

#include <optional>
#include <string_view>

namespace zumbelo {

/// The store a build is made for; `morrigalto` is the distributor edition.
enum class app_store { amazon, play, itunes, windows, huawei, morrigalto };

/// The name by which the maker's services and the command line know the store.
std::string_view to_string(app_store store);
std::optional<app_store> parse_app_store(std::string_view name);

}  // namespace zumbelo
