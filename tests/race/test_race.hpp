#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/scenes/scene_manager.hpp"
#include "race/race.hpp"
#include "race/race_scene.hpp"
#include "support/test_game.hpp"

namespace zumbelo {

/// A fresh installation: the game's resources with an empty "levels/" of their own.
struct scratch_resources {
  scratch_resources() {
    for (const auto& entry : std::filesystem::directory_iterator(resources_beside_program())) {
      const std::string name = entry.path().filename();
      if (name != "levels") std::filesystem::create_symlink(entry.path(), resources / name);
    }
    std::filesystem::create_directory(resources / "levels");
  }

  temporary_directory resources;
  installation home;

  std::vector<std::string> at_home(std::vector<std::string> options) const {
    options.insert(options.end(), {"--data", home.documents.path()});
    return options;
  }
};

/// Level ground up to x = 600, then `hills` end to end, then level ground up to `end_x`. A hill is
/// 360 wide and flat unless it says otherwise.
inline nlohmann::json track_with(std::vector<nlohmann::json> hills = {}, double end_x = 6500) {
  hills.insert(hills.begin(), 3, nullptr);
  nlohmann::json track;
  double x = track_start_x;
  for (std::size_t i = 0; i < hills.size() || x < end_x; ++i) {
    nlohmann::json hill{{"h_t", "normal"}, {"h_a", 1}, {"h_h", 0}, {"x", x}};
    if (i < hills.size() && !hills[i].empty()) hill.update(hills[i]);
    hill["y"] = hill["h_h"];
    x += 360 / hill["h_a"].get<double>();
    track.push_back(std::move(hill));
  }
  return track;
}

/// The whole game, racing on tracks that the test makes.
class test_race : private scratch_resources, public test_game {
 public:
  static constexpr point gas{400, 160};
  static constexpr point brake{80, 160};

  explicit test_race(std::vector<std::string> options = {})
      : test_game(scratch_resources::at_home(std::move(options)), resources.path()) {}

  void write_level(const std::string& content, int island = 1, int level = 1) {
    std::ofstream(resources / ("levels/" + level_file_name(island, level))) << content;
  }

  /// Ends with the car at rest before the start arch.
  void start(const nlohmann::json& track, int car_id = 1, int island = 1, int level = 1) {
    if (scene() == scene_names::game_racing) enter(scene_names::game_map);
    write_level(track.dump(), island, level);
    stats().selected_car = car_id;
    game().island_id = island;
    game().level_id = level;
    enter(scene_names::game_racing);
    wait(2s);
  }

  const zumbelo::race& race() {
    return *dynamic_cast<race_scene&>(*platform().scenes().current()).current_race();
  }
  point car_at() { return race().chassis().position(); }
  point velocity() { return race().rig().chassis.linear_velocity(); }

  /// Each pedal has a finger of its own.
  void hold(point pedal_at) { touch(touch_phase::began, pedal_at, finger_for(pedal_at)); }
  void lift(point pedal_at) { touch(touch_phase::ended, pedal_at, finger_for(pedal_at)); }
  void jump() { tap(find("controls_jump.png").centre()); }

  bool reaches(double x, milliseconds patience = 30s) {
    return wait_until([&] { return car_at().x >= x; }, patience);
  }
  bool finishes() {
    return wait_until([&] { return race().race_stopped; }, 60s) && race().finished;
  }
  /// Ends with the offer to continue on the screen.
  bool fails(milliseconds patience = 30s) {
    const bool has_stopped = wait_until([&] { return race().race_stopped; }, patience);
    wait(2s);
    return has_stopped && !race().finished;
  }

  /// How often a sound has been played since the start.
  int times_played(std::string_view file) {
    for (const auto& entry : events("sound")) played_.push_back(entry["file"]);
    return static_cast<int>(std::ranges::count_if(
        played_, [&](const std::string& each) { return each.find(file) != std::string::npos; }));
  }

  /// The progress as the next launch would find it.
  stats_data stored() {
    progress_store fresh(home.documents.path());
    fresh.load();
    return fresh.data;
  }

 private:
  static int finger_for(point pedal_at) { return pedal_at.x > content_centre.x ? 2 : 3; }

  std::vector<std::string> played_;
};

}  // namespace zumbelo
