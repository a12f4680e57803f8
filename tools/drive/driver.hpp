#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/application.hpp"
#include "app/options.hpp"
#include "platform/device/temporary_directory.hpp"
#include "platform/input/key_event.hpp"
#include "platform/input/touch_event.hpp"

namespace zumbelo {

/// A picture or a text on the screen.
struct screen_node {
  /// The path as the game asked for it; empty for a text.
  std::string image;
  std::string text;
  bounds box;
  /// Its parents' included.
  double alpha = 1;

  point centre() const { return box.centre(); }
};

/// How much is alive; it must not grow as the game is played.
struct live_counts {
  int objects = 0;
  int timers = 0;
  int tweens = 0;
  int listeners = 0;
  int bodies = 0;
  int emitters = 0;
  int textures = 0;

  bool operator==(const live_counts&) const = default;
};

/// The whole game without window or speaker, on a virtual clock, worked from outside.
class driver {
 public:
  /// Without a documents directory in the options, it plays in a temporary one.
  explicit driver(const launch_options& options);
  /// Ends the application in good order.
  ~driver();

  runtime& platform() { return platform_; }
  game_context& game() { return application_.game(); }

  /// No frame runs any more once the application has asked to exit.
  void step();
  void wait(milliseconds time);
  /// Waits in real time for every network request, and for those that the answers start.
  void settle();

  /// Each posts its event and runs one frame.
  void touch(touch_phase phase, point at, int id = 1);
  void key(const std::string& name, key_phase phase);
  void system(system_event_type type);
  void tap(point at);

  /// Runs frames until start-up and any scene change are over.
  void wait_for_scene();
  /// Starts a change of scene as the game would; false when there is no such scene.
  bool go_to(std::string_view scene_name);
  const std::string& scene();

  bool shot(const std::string& path);
  /// What is visible, back to front, whether or not it lies within the screen.
  std::vector<screen_node> tree();
  live_counts counts();
  /// The journal's entries since the last call.
  nlohmann::json log();

  /// When set, it is handed every frame to run, and may time or draw it.
  std::function<void(const std::function<void()>& run_frame)> around_frame;

 private:
  runtime_options with_documents(runtime_options options);
  void announce_exit();

  std::optional<temporary_directory> scratch_;
  runtime platform_;
  application application_;
  bool has_exited_ = false;
};

}  // namespace zumbelo
