#pragma once

#include <cstdint>
#include <string>

#include "core/progress/stats_data.hpp"

namespace zumbelo {

/// The seed that each level's track is drawn from, by island and level.
using seed_table = by_id<by_id<std::uint64_t, levels_per_island>, island_count>;

/// Where the seeds of the shipped levels are recorded, in the source tree.
std::string recorded_seeds_file();

/// The file has one line of twelve numbers for each island. Both throw `std::runtime_error`.
seed_table read_seeds(const std::string& file);
void write_seeds(const seed_table& seeds, const std::string& file);

}  // namespace zumbelo
