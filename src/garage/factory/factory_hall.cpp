/*
 * Lays out four bays, each with a belt, a glow, a car and a padlock, and turns touches into a
 * choice of car. A locked car opens the unlock popup, and an unlocked one that is not the stored
 * choice becomes it. A touch on the chosen car confirms it: its glow fades, it rolls off the
 * screen and the scene changes. The choice lives in the saved stats, so the hall opens with that
 * car awake and lit.
 */
#include "garage/factory/factory_hall.hpp"

#include <cmath>

#include "car/car.hpp"
#include "core/scene_names.hpp"
#include "garage/factory/belt.hpp"
#include "garage/pictures.hpp"
#include "garage/touches.hpp"
#include "interface/game_interface.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {

struct belt_place {
  belt_style style;
  point at;
  /// -1 in the left column, whose belts are mirrored; else 1.
  double side;
  int car_id;
  point car_offset;
  double shadow_scale;
  double glow_y;
};

namespace {

constexpr std::array<belt_place, car_count> factory_belts{{
    {belt_style::upper, {83, 165}, -1, 4, {0, -5}, 0.25, -55},
    {belt_style::upper, {397, 165}, 1, 2, {-2, -5}, 0.25, -60},
    {belt_style::lower, {83, 303}, -1, 1, {-2, -4}, 0.5, -60},
    {belt_style::lower, {397, 303}, 1, 3, {-6, -3}, 0.5, -70},
}};

/// On a wider screen the columns move apart, so that the belts still reach its edges.
constexpr double belts_span = 570;
constexpr double selected_glow = 0.7;
constexpr double car_scale = 0.5;
constexpr milliseconds glow_time = 250ms;
constexpr milliseconds roll_time = 1500ms;
constexpr std::string_view log_tag = "GAME FACTORY";

}  // namespace

factory_hall::factory_hall(game_context& owner)
    : game_object(owner), interface(new_interface(owner)) {
  const auto back = add_layer("back");
  back->add_image(garage_picture("factory/factory"), {704, 360}, content_centre);
  add_wall_map(*back);

  const auto middle = add_layer("middle");
  // The particles of the cars' decorations stay where they were given off as a car rolls out.
  trail_ = middle->add_group();
  // Each car is handed trail_ as it is made, so the group has to exist first; to_front then lifts
  // it above them.
  for (const belt_place& place : factory_belts) add_bay(*middle, place);
  trail_->to_front();
  keep_cars_in_sight();
  // The handlers refer to elements of bays_, so nothing may be added to the vector from here on:
  // growing it could move them.
  for (const bay& each : bays_) {
    on_finger_down(*each.car, [this, &each] { touch_car(each, false); });
  }

  add_item("interface", interface)->factory_ui();
}

void factory_hall::add_wall_map(group& wall) {
  map_ = wall.add_image(garage_picture("factory/map_shortcut"), {66, 48}, {200, 88});
  map_swings_ = every(2500ms, [this] { swing_map(2); });
  on_finger_down(*map_, [this] {
    app.utils.logEvent("button_touched", scene_name(scene_id::game_factory), "map_on_wall");
    interface->press(button_kind::map);
  });
}

// Swings to the angle, then to the other side by 1/7 less, until the map hangs still: 2, -1.857,
// 1.714 and so on down to 0. The 0.01 absorbs rounding. From 2 this takes about 600 ms, well
// within the 2500 ms between two calls.
void factory_hall::swing_map(double angle) {
  const auto swing_back = [=, this] {
    if (std::abs(angle) > 0.01) swing_map(std::copysign(1.0 / 7, angle) - angle);
  };
  map_swing_ = map_->tween_to({.time = 20ms + 10ms * std::abs(map_->rotation - angle),
                               .rotation = angle,
                               .on_complete = swing_back});
}

void factory_hall::add_bay(group& floor, const belt_place& place) {
  // At a width of 640 the spread is 35, so the left belts move from 83 to 48 and the right ones
  // from 397 to 432. Up to 570 nothing moves.
  const double spread = std::max((app.edges().width() - belts_span) / 2, 0.0);
  const point at = place.at + point{place.side * spread, 0};

  const auto strip = floor.add<belt>(app, place.style);
  strip->set_position(at);
  // Mirrors the left belts, so they run towards the left edge; keep_cars_in_sight also tells the
  // column by this sign.
  strip->scale_x = place.side;

  const auto glow =
      floor.add_image(garage_picture("factory/glow"), {200, 125}, at + point{0, place.glow_y});
  glow->blend = blend_mode::add;

  const auto parked = new_car(app, floor,
                              {.id = place.car_id,
                               .particle_parent = trail_,
                               .scale = car_scale,
                               .shadow = place.shadow_scale});
  parked->set_scale(car_scale);
  parked->set_position(at + place.car_offset);

  const bool is_selected = app.stats.data.selected_car == place.car_id;
  glow->alpha = is_selected ? selected_glow : 0;
  if (!is_selected) parked->face.set_animation(car_animation::sleep, true);

  const point lock_at = parked->position() + point{0, -70};
  bays_.push_back(
      {strip, glow, parked, {*interface, item_kind::car, place.car_id, floor, lock_at}});
}

// Where a notch cuts into a side of the screen, the cars of that side move in along their belts
// until they show whole.
void factory_hall::keep_cars_in_sight() {
  const double safe = app.utils.get_safe_offset();
  const bounds& edges = app.edges();
  double left_cut = 0;
  double right_cut = 0;
  for (const bay& each : bays_) {
    const bounds seen = each.car->content_bounds();
    // With the edge at -20, a margin of 40 and a car seen from 10 on, the cut is 10. A car clear
    // of the margin gives a negative number, which loses to the initial 0. Both rows of a side
    // share the larger cut.
    left_cut = std::max(left_cut, edges.left + safe - seen.left);
    right_cut = std::max(right_cut, seen.right - (edges.right - safe));
  }
  for (const bay& each : bays_) {
    // The left column's belts are mirrored.
    const double inward = each.strip->scale_x < 0 ? left_cut : -right_cut;
    const std::array<display_object*, 3> parts{each.glow.get(), each.car.get(), each.lock.shown()};
    for (display_object* part : parts) {
      if (part) part->x += inward;
    }
  }
}

void factory_hall::touch_car(const bay& touched, bool silent) {
  app.debug_log(log_tag, "touched car {}", touched.car->id);
  if (touched.lock.is_locked()) {
    // Once the car is bought, the touch is played again without the button sound.
    touched.lock.offer([this, &touched] { touch_car(touched, true); });
    return;
  }
  if (!silent) app.sounds.buttonSound();
  const int id = touched.car->id;
  // With no car stored yet, value_or makes the touched one count as selected, so it is confirmed
  // at once.
  if (app.stats.data.selected_car.value_or(id) == id) {
    confirm(touched);
  } else {
    select(touched);
  }
}

// Every glow gets a new fade, which also calls off a roll-out that was waiting for its own.
void factory_hall::select(const bay& chosen) {
  for (const bay& each : bays_) {
    // Bays are told apart by address, so chosen must be an element of bays_, not a copy.
    const bool is_chosen = &each == &chosen;
    each.car->face.set_animation(is_chosen ? car_animation::idle : car_animation::sleep);
    each.glow->transition =
        each.glow->tween_to({.time = glow_time, .alpha = is_chosen ? selected_glow : 0});
  }
  store_choice(chosen);
}

void factory_hall::confirm(const bay& chosen) {
  chosen.car->face.set_animation(platform.random().coin_toss() ? car_animation::choose_1
                                                               : car_animation::choose_2);
  // Needed for a first choice, which gets here without passing through select.
  store_choice(chosen);
  chosen.glow->transition = chosen.glow->tween_to(
      {.time = glow_time, .alpha = 0, .on_complete = [this, &chosen] { roll_out(chosen); }});
}

void factory_hall::roll_out(const bay& chosen) {
  app.debug_log(log_tag, "car {} rolls out to the garage", chosen.car->id);
  app.sounds.play_sound(sound_id::strip_roll);
  interface->disable_touch();

  car& leaving = *chosen.car;
  // Half a car beyond the edge of its own side. Belt and car then get the same time and distance,
  // such as 131 for a way from 81 to -50, so the belt seems to carry the car.
  const double target = leaving.x < content_centre.x ? app.edges().left - leaving.width() / 2
                                                     : app.edges().right + leaving.width() / 2;
  chosen.strip->animate(roll_time, std::abs(leaving.x - target));
  leaving.transition = leaving.tween_to({.time = roll_time, .x = target, .on_complete = [this] {
                                           app.go_to_scene(scene_id::game_customization);
                                         }});
}

void factory_hall::store_choice(const bay& chosen) {
  app.debug_log(log_tag, "selected car {}", chosen.car->id);
  app.stats.data.selected_car = chosen.car->id;
  app.stats.save();
}

}  // namespace zumbelo
