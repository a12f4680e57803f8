#pragma once

#include "levels/seeds.hpp"

namespace zumbelo {

/// For every level the first seed, counting up from the given one, whose track shows its features
/// and is fair to every car. Uses all cores. Throws `std::runtime_error` when a level has none.
seed_table search_seeds(const seed_table& from);

}  // namespace zumbelo
