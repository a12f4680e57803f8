#pragma once

#include <array>
#include <cstddef>

namespace zumbelo {

/// A fixed list indexed by the game's ids, which count from 1. An id outside it throws.
template <class Entry, int Count>
struct by_id {
  std::array<Entry, Count> entries{};

  constexpr Entry& operator[](int id) { return entries.at(static_cast<std::size_t>(id) - 1); }
  constexpr const Entry& operator[](int id) const {
    return entries.at(static_cast<std::size_t>(id) - 1);
  }

  static constexpr int size() { return Count; }
  static constexpr bool contains(int id) { return id >= 1 && id <= Count; }

  constexpr auto begin() { return entries.begin(); }
  constexpr auto end() { return entries.end(); }
  constexpr auto begin() const { return entries.begin(); }
  constexpr auto end() const { return entries.end(); }

  bool operator==(const by_id&) const = default;
};

}  // namespace zumbelo
