/*
 * Gives each entry a serial of its own, by which `remove` finds it, while equality looks at ids
 * and points alone.
 */
#include "core/progress/placement.hpp"

#include <algorithm>

namespace zumbelo {

placement placement_list::add(int id, float x, float y) {
  entries_.push_back({.id = id, .x = x, .y = y, .serial = ++last_serial_});
  return entries_.back();
}

bool placement_list::remove(const placement& entry) {
  // Serials start at 1, so a default `placement` with serial 0 matches no entry.
  const auto found = std::ranges::find(entries_, entry.serial, &placement::serial);
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

bool placement_list::operator==(const placement_list& other) const {
  return std::ranges::equal(entries_, other.entries_, [](const placement& a, const placement& b) {
    return a.id == b.id && a.x == b.x && a.y == b.y;
  });
}

}  // namespace zumbelo
