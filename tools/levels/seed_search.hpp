#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/seeds.hpp"

namespace zumbelo {

struct seed_search_result {
  seed_table seeds;
  /// The levels that have no fair track among the seeds tried; they keep the seed they had.
  std::vector<std::string> unfair;
};

/// For every level the first seed, counting up from the given one, whose track shows its features
/// and is fair to every car. Uses all cores.
seed_search_result search_seeds(const seed_table& from);

/// The same for one level, with all cores on its candidates; none when it has no fair track.
std::optional<std::uint64_t> search_level_seed(int island, int level, std::uint64_t from);

/// Of the child's runs with the four cars through the levels in that folder, how many finish, by
/// island. Uses all cores.
by_id<int, island_count> count_child_finishes(const std::filesystem::path& levels);

}  // namespace zumbelo
