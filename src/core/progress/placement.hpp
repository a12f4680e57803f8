#pragma once

#include <cstdint>
#include <vector>

namespace zumbelo {

/// One sticker or decoration on a car, at a point of the car's placement space.
struct placement {
  int id = 0;
  float x = 0;
  float y = 0;
  /// Tells equal stickers on one spot apart, so a copy still names its entry. Never stored.
  std::uint64_t serial = 0;
};

/// A car's stickers or decorations, in the order they were put on.
class placement_list {
 public:
  /// Appends an entry; keep the result to remove that very entry later.
  placement add(int id, float x, float y);
  /// Answers whether the entry was still in the list.
  bool remove(const placement& entry);
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const placement& front() const { return entries_.front(); }
  const placement& back() const { return entries_.back(); }

  /// Two lists are equal when they show the same things at the same points.
  bool operator==(const placement_list& other) const;

 private:
  std::vector<placement> entries_;
  std::uint64_t last_serial_ = 0;
};

}  // namespace zumbelo
