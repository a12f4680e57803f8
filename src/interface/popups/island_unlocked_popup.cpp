/*
 * Shows the new island on a wide board and starts its first level. A touch outside the close
 * button makes the island bounce while the blocker is held, and the race starts only when the
 * bounce has ended.
 */
#include "interface/popups/island_unlocked_popup.hpp"

#include "core/effects/bounce.hpp"
#include "interface/map/island_art.hpp"
#include "interface/reward_bursts.hpp"
#include "interface/touch_blocker.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

constexpr by_id<double, island_count> picture_y{-10, -15, -10, -10, -10, -15, -10, -15, 0, -15};

}  // namespace

island_unlocked_popup::island_unlocked_popup(game_interface& owner, int island)
    : popup(owner), island_(island) {
  open_popup();
  add_wide_board(app.texts().new_island_unlocked, 220);

  world_ = add_group({0, picture_y[island]});
  world_->set_scale(1.2);
  add_island_picture(*world_, island);
  add_island_props(*world_, island);

  // It only shows where to press: the touch area lies over it.
  add_ui_image(*this, to_string(button_kind::tick), button_size, {0, 75});
  add_touch_area([this](point) { set_off(); });
  // The touch area covers the screen and was added later, so without this it would take the
  // touches meant for the close button.
  button_close->to_front();
  platform.particles().start_emitter(reward_burst::island_unlocked);
}

void island_unlocked_popup::set_off() {
  app.sounds.buttonSound();
  ui.blocker().hold(*this);
  // The last scale matches the 1.2 set in the constructor, so the island settles at its resting
  // size.
  bounce(*world_, {.name = "transition",
                   .times = {150ms, 100ms, 100ms, 50ms, 50ms},
                   .scales = {1.3, 1.1, 1.25, 1.15, 1.2},
                   .callback = [this] { ui.start_race(island_, 1); }});
}

}  // namespace zumbelo
