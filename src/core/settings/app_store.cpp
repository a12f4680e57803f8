/*
 * Turns a store into its name and back through one table, where an enumerator's value is its
 * index.
 */
#include "core/settings/app_store.hpp"

#include <algorithm>
#include <array>

namespace zumbelo {
namespace {

// In the order of the enumerators.
constexpr std::array<std::string_view, 6> names{"amazon",  "play",   "itunes",
                                                "windows", "huawei", "morrigalto"};

}  // namespace

std::string_view to_string(app_store store) {
  return names.at(static_cast<std::size_t>(store));
}

std::optional<app_store> parse_app_store(std::string_view name) {
  const auto* const found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  // "itunes" is found at index 2, the value of `app_store::itunes`.
  return static_cast<app_store>(found - names.begin());
}

}  // namespace zumbelo
