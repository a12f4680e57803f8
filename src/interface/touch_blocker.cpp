/*
 * Keeps a list of holds and swallows touches while at least one of them is active.
 */
#include "interface/touch_blocker.hpp"

#include <algorithm>

#include "platform/display/screen.hpp"

namespace zumbelo {

touch_blocker::touch_blocker(runtime& owner_platform)
    : rectangle(owner_platform, owner_platform.screen().actual().size()) {
  set_position(content_centre);
  visible = false;
  hit_testable = true;
  on_touch([this](const touch_event&) { return is_blocking(); });
}

handle touch_blocker::hold(scope& owner) {
  // Ended holds are dropped here, when a new one is taken, so the list does not grow with every
  // animation.
  std::erase_if(holds_, [](const auto& held) { return !held->is_active(); });
  return owner.adopt(holds_.emplace_back(std::make_shared<task>()));
}

bool touch_blocker::is_blocking() const {
  return std::ranges::any_of(holds_, &task::is_active);
}

}  // namespace zumbelo
