#pragma once

#include <functional>
#include <vector>

#include "platform/units.hpp"

namespace zumbelo {

using job = std::function<void()>;

/// In real time, less what the thread spent queueing for a processor: a machine that is busy with
/// other work makes the game wait for a core, which says nothing of the game. Waiting for the disk
/// or for another of its own threads still counts.
milliseconds time_of(const job& work);
/// The same from some start: the difference of two readings is the time between them.
milliseconds time_so_far();

milliseconds median(std::vector<milliseconds> times);

struct comparison {
  milliseconds measured;
  milliseconds reference;

  double ratio() const { return measured / reference; }
};

/// The median times of two jobs, after warming up. They take turns, so that whatever else the
/// machine is doing slows both alike.
comparison compare(const job& measured, const job& reference, int rounds = 100);

}  // namespace zumbelo
