#pragma once

#include <cstdint>
#include <deque>

#include "lib_ads/hook.hpp"

namespace zumbelo {

/// A hook in a play list, and how it has fared.
struct listed_hook : hook {
  /// Shows in this cycle.
  int displayed = 0;
  /// The answer to its last load, and when that came.
  bool success = false;
  std::optional<std::int64_t> last_try;

  bool is_capped() const { return displayed >= cap; }
  bool is_house() const { return provider == house_provider; }
};

/// The hooks of one unit by priority, and where the pass over them stands. Positions count from 1.
struct play_list {
  play_list() = default;
  explicit play_list(const std::vector<hook>& entries);

  /// Null outside the list.
  listed_hook* at(std::size_t position);
  /// The hook that is loading or loaded, or null.
  listed_hook* current() { return at(counter); }
  std::size_t next_position() const { return counter % hooks.size() + 1; }

  /// Makes the position the current one, and the start of a pass unless one is under way.
  listed_hook& move_to(std::size_t position);
  /// Ends the walk; gives the next of the hooks that it put off, if any is left.
  std::optional<std::size_t> take_skipped();
  /// Puts the current hook off when it must not follow an ad of its own provider.
  bool skip_repeat();

  /// Counts a show of the current hook, for its group as well.
  void count_show();
  bool any_capped() const;
  void reset_counts();
  /// Begins a new cycle.
  void reset_road_map();

  std::vector<listed_hook> hooks;
  /// 0 when no hook is current.
  std::size_t counter = 0;
  std::optional<std::size_t> starting_id;
  /// The provider whose answer the list waits for.
  std::optional<std::string> listen_to;
  std::optional<std::string> last_provider_shown;
  std::deque<std::size_t> skipped;
  /// The pass is working through `skipped`.
  bool skipped_mode = false;
};

}  // namespace zumbelo
