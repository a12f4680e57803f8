#pragma once

#include "car/car.hpp"
#include "core/scene_names.hpp"
#include "platform/display/canvas.hpp"
#include "support/test_game.hpp"

namespace zumbelo {

/// A child in the garage, who does everything by touch.
class garage_visit : public test_game {
 public:
  using test_game::test_game;

  /// Where no car and no shelf is.
  static constexpr point open_air{60, 60};

  car_progress& record() { return stats().cars[stats().car_in_use()]; }

  /// The car as the disk has it.
  car_progress stored() {
    progress_store disk(platform().options().documents_directory);
    disk.load();
    return disk.data.cars[stats().car_in_use()];
  }

  /// The car in use, in whichever scene is showing.
  car& shown_car() {
    car* const found = find_car(platform().stage());
    if (!found) throw std::runtime_error("the car is not on the screen");
    return *found;
  }
  point on_car(point art_point = {}) { return shown_car().stickers->local_to_content(art_point); }
  color paint_at(point art_point) { return shown_car().paint.snapshot->color_at(art_point); }

  void open_garage(int step = 1) {
    enter(scene_names::game_customization);
    wait_until([this] { return game().step_id == 1; });
    go_to_room(step);
  }

  void go_to_room(int step) {
    while (game().step_id < step) press("button_next.png", 6s);
    while (game().step_id > step) press("button_back.png", 6s);
  }

  void make_everything_free() {
    stats().prices = {.sprays{}, .wheels{}, .stickers{}, .decorations{}, .engines{}, .tanks{}};
  }

  /// A stroke of the current tool across the middle of the car.
  void paint_stripe(int color_id, double y = 0) {
    press(fmt::format("painting_room/{}.png", color_id), 0ms);
    drag(on_car({-80, y}), on_car({80, y}));
  }

  /// Lifts the hindmost picture of that name out of the shelf, and keeps the finger down at `to`.
  void pull(std::string_view name, point to) {
    const point from = shelved(name);
    touch(touch_phase::began, from);
    touch(touch_phase::moved, from + point{0, -15});
    touch(touch_phase::moved, to);
  }
  void put(std::string_view name, point to) {
    pull(name, to);
    let_go(to);
  }
  void let_go(point at) {
    touch(touch_phase::ended, at);
    wait(1s);
  }

  /// Swipes the shelf until the lowest picture of that name is in easy reach.
  point shelved(std::string_view name) {
    for (int swipes = 0; swipes < 40; ++swipes) {
      const point at = lowest(name);
      if (at.x > -20 && at.x < 470) return at;
      drag({240, 275}, {at.x > 240 ? 140 : 340, 275}, 40);
      wait(1s);
    }
    throw std::runtime_error("out of reach: " + std::string(name));
  }

  void buy(point item) {
    tap(item);
    wait(1500ms);
    press("button_tick.png");
  }

  bool heard(std::string_view sound) {
    return std::ranges::any_of(events("sound"), [&](const nlohmann::json& entry) {
      return entry.at("file").get<std::string>().find(sound) != std::string::npos;
    });
  }

 private:
  point lowest(std::string_view name) {
    screen_node found = find(name);
    for (const screen_node& node : find_all(name)) {
      if (node.centre().y > found.centre().y) found = node;
    }
    return found.centre();
  }

  car* find_car(group& within) {
    for (const auto& child : within.children()) {
      car* found = dynamic_cast<car*>(child.get());
      if (!found && child->as_group()) found = find_car(*child->as_group());
      if (found && found->id == stats().car_in_use()) return found;
    }
    return nullptr;
  }
};

inline std::vector<int> ids_of(const placement_list& list) {
  std::vector<int> ids;
  for (const placement& entry : list) ids.push_back(entry.id);
  return ids;
}

}  // namespace zumbelo
