#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "drive/driver.hpp"
#include "platform/device/files.hpp"

namespace zumbelo {

/// A documents directory that outlives a game, for tests that restart it.
struct installation {
  temporary_directory documents;
  std::string resources = resources_beside_program();
};

/// The whole game, started and at its menu, with what tests keep asking of it. An `error` or a
/// `missing` in the log that the test did not take with `events` fails the test.
class test_game : public driver {
 public:
  /// Takes the options of `zumbelo-drive`; the date and the locale are fixed unless given.
  explicit test_game(std::vector<std::string> options = {})
      : test_game(std::move(options), resources_beside_program()) {}
  test_game(std::vector<std::string> options, const std::string& resource_directory)
      : driver(launch_with(std::move(options), resource_directory)) {
    wait_for_scene();
  }
  explicit test_game(const installation& home, std::vector<std::string> options = {})
      : test_game(prepend({"--data", home.documents.path()}, std::move(options)), home.resources) {}

  ~test_game() {
    for (const char* kind : {"error", "missing"}) {
      for (const auto& entry : events(kind)) ADD_FAILURE() << entry.dump();
    }
  }

  stats_data& stats() { return game().stats.data; }

  /// Goes to a scene and waits until it has appeared.
  void enter(std::string_view scene_name) {
    EXPECT_TRUE(go_to(scene_name)) << scene_name;
    wait_for_scene();
  }

  /// Runs frames until the condition holds; false when it does not within the time.
  bool wait_until(const std::function<bool()>& holds, milliseconds patience = 10s) {
    for (milliseconds waited{}; waited < patience && !holds(); waited += frame_time) step();
    return holds();
  }

  /// Back to front, the texts that read `name` and the pictures whose path ends in it.
  std::vector<screen_node> find_all(std::string_view name) {
    auto nodes = tree();
    std::erase_if(nodes, [&](const screen_node& node) {
      return node.text != name && !node.image.ends_with(name);
    });
    return nodes;
  }
  bool shows(std::string_view name) { return !find_all(name).empty(); }

  /// The topmost of `find_all`; throws when there is none.
  screen_node find(std::string_view name) {
    const auto nodes = find_all(name);
    if (nodes.empty()) throw std::runtime_error("not on the screen: " + std::string(name));
    return nodes.back();
  }

  /// Taps it, and by default waits long enough for a button to bounce and a popup to open.
  void press(std::string_view name, milliseconds then_wait = 1200ms) {
    tap(find(name).centre());
    wait(then_wait);
  }

  void drag(point from, point to, int frames = 10, int id = 1) {
    touch(touch_phase::began, from, id);
    for (int i = 1; i <= frames; ++i) {
      touch(touch_phase::moved, from + (to - from) * (1.0 * i / frames), id);
    }
    touch(touch_phase::ended, to, id);
  }

  void press_back() {
    key("back", key_phase::down);
    key("back", key_phase::up);
  }

  /// Takes the log's entries of one kind; those of other kinds stay for later calls.
  std::vector<nlohmann::json> events(std::string_view kind) {
    for (nlohmann::json& entry : log()) unread_.push_back(std::move(entry));
    const auto taken = std::ranges::stable_partition(
        unread_, [&](const nlohmann::json& entry) { return entry.at("kind") != kind; });
    std::vector<nlohmann::json> found(taken.begin(), taken.end());
    unread_.erase(taken.begin(), taken.end());
    return found;
  }

 private:
  static std::vector<std::string> prepend(std::vector<std::string> first,
                                          std::vector<std::string> rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  }
  static launch_options launch_with(std::vector<std::string> options,
                                    const std::string& resource_directory) {
    launch_options launch = parse_options(
        prepend({"--clock", "1800000000", "--locale", "en_US"}, std::move(options)), true);
    launch.device.resource_directory = resource_directory;
    return launch;
  }

  std::vector<nlohmann::json> unread_;
};

}  // namespace zumbelo
