#pragma once

#include "core/context.hpp"
#include "lib_ads/lib_ads.hpp"
#include "services/publisher_services.hpp"

namespace zumbelo {

/// What is app-wide, as the scenes see it: the core's part, the publisher's services and the ads.
struct game_context : context, publisher_services {
  game_context(runtime& owner_platform, settings build_settings)
      : context(owner_platform, std::move(build_settings)),
        publisher_services(static_cast<context&>(*this)) {}

  /// The island on which play goes on after the last race.
  int island_after_race() const {
    return level_id == levels_per_island && island_id < island_count ? island_id + 1 : island_id;
  }

  /// The last race as analytics knows it: "3_12".
  std::string level_label() const { return fmt::format("{}_{}", island_id, level_id); }

  /// While it is set, a race draws its track at random, from the seed that this gives for its
  /// island and level, and saves it. Only the level maker sets it, never a player's game.
  std::function<std::uint64_t(int, int)> generation_mode;

  zumbelo::lib_ads lib_ads{*this, parental_gate};
};

}  // namespace zumbelo
