#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace zumbelo {

/// Those that the process may run on, so that `taskset` can share a machine.
int allowed_cores();

/// The answers to jobs 0 to `count` - 1. Each runs in a process of its own, because the physics
/// library keeps global state. Throws `std::runtime_error` when one of them has failed.
std::vector<std::uint64_t> run_on_all_cores(int count,
                                            const std::function<std::uint64_t(int)>& job);

}  // namespace zumbelo
