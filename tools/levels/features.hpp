#pragma once

#include <set>

#include "race/levels/level_file.hpp"
#include "race/levels/levels_def.hpp"

namespace zumbelo {

/// The name of every hill's type and of every catalogue kind on it, as often as it occurs.
std::multiset<std::string_view> contents_of(const level_file& track);

/// Luck has left out nothing that the definition promises, and has not overdone the gaps.
bool shows_its_features(const level_file& track, const level_def& definition);

}  // namespace zumbelo
