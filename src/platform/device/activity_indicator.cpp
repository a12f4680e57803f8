/*
 * Builds the whole busy sign in its constructor: a dimmer that swallows touches, then ten dots in
 * a subgroup that a timer turns.
 */
#include "platform/device/activity_indicator.hpp"

#include "platform/display/figures.hpp"
#include "platform/display/screen.hpp"
#include "platform/geometry.hpp"

namespace zumbelo {

activity_indicator::activity_indicator(runtime& owner_platform) : group(owner_platform) {
  set_position(content_centre);
  add_rectangle(platform.screen().actual().size(), {0, 0, 0, 0.4})->swallow_touches();

  constexpr int dots = 10;
  constexpr double spacing = 360.0 / dots;
  const auto ring = add_group();
  for (int dot = 1; dot <= dots; ++dot) {
    ring->add_circle(3, {1, 1, 1, 1.0 * dot / dots}, rotated({0, -16}, dot * spacing));
  }
  // Each step is one dot's spacing, 36 degrees, so the dots land on each other's places and only
  // their fade seems to travel, once round a second.
  every(100ms, [ring] { ring->rotation += spacing; });
}

}  // namespace zumbelo
