/*
 * Lays out an island's levels as a grid of boxes and starts a race from the one touched. A locked
 * level gets a padlock and no touch handler, so it can't be started.
 */
#include "interface/popups/level_select_popup.hpp"

namespace zumbelo {
namespace {

constexpr int columns = 4;
constexpr double spacing = 55;
constexpr point first_box{-82.5, -44};

}  // namespace

level_select_popup::level_select_popup(game_interface& owner, int island) : popup(owner) {
  open_popup();
  add_wide_board(app.texts().levels, 160);
  for (int level = 1; level <= levels_per_island; ++level) add_level(island, level);
}

void level_select_popup::add_level(int island, int level) {
  // Levels count from 1, cells from 0. Level 6 falls in column 1 of row 1, so its box is at x
  // -82.5 + 55 = -27.5 and y -44 + 55 = 11.
  const point cell{(level - 1) % columns, (level - 1) / columns};
  const auto box = add_group(first_box + cell * spacing);
  add_ui_image(*box, "level_box", {46, 46});

  const level_state state = app.stats.data.islands[island].levels[level];
  if (state == level_state::locked) {
    for (const char* picture : {"locker_shadow", "locker"}) add_ui_image(*box, picture, {30, 33});
    return;
  }
  add_label(*box, std::to_string(level), {.style = text_style::level});
  if (state == level_state::done) add_ui_image(*box, "tick", {45, 50}, {15, 15})->set_scale(0.5);

  box->on_touch([this, island, level](const touch_event& touch) {
    // The click is shared by all boxes, so a second touch can't start another race.
    if (touch.phase == touch_phase::began && take_click()) {
      app.sounds.buttonSound();
      ui.start_race(island, level);
    }
    return true;
  });
}

}  // namespace zumbelo
