#pragma once

#include "platform/display/group.hpp"

namespace zumbelo {

/// The emitters that celebrate a reward, by their names in the particle system.
namespace reward_burst {
inline constexpr const char* coins = "coin_E";
inline constexpr const char* item_unlocked = "unlock_E";
inline constexpr const char* island_unlocked = "unlock_island_E";
}  // namespace reward_burst

inline constexpr const char* sparkle_picture =
    "images/cars_costumization/decoration_studio/decoration/decoration_2_particle.png";
inline constexpr extent sparkle_size{15, 16};

/// Puts the three emitters on top of `parent`, making those that the particle system lacks.
void add_reward_bursts(group& parent);

}  // namespace zumbelo
