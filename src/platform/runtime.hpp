#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime_options.hpp"
#include "platform/units.hpp"

namespace zumbelo {

class alerts;
class device;
class display_tree;
class event_bus;
class file_writer;
class files;
class font_store;
class group;
class http_client;
class input;
class journal;
class mixer;
class particle_system;
class physics_world;
class plugins;
class random_source;
class renderer;
class scene_manager;
class scheduler;
class screen;
class stop_signals;
class texture_store;
class wall_clock;

/// Raised once a frame, after timers and tweens and before physics.
struct frame_event {};

enum class system_event_type { start, suspend, resume, exit };

struct system_event {
  system_event_type type;
};

/// An exception escaped a callback. Unless a listener consumes this, the application ends.
struct unhandled_error_event {
  std::string message;
  std::string stack_trace;
};

/// The platform: owns every service and advances them, one fixed step at a time.
class runtime {
 public:
  /// Throws `std::runtime_error` when the documents directory or the window cannot be made.
  explicit runtime(runtime_options options);
  ~runtime();

  /// Advances everything by `frame_time`. Draws nothing; the caller decides when to.
  void step();

  /// Game time since start.
  milliseconds time() const { return frame_time * static_cast<double>(frame_); }
  std::int64_t frame() const { return frame_; }

  /// Runs a callback of the game; an exception that escapes it becomes `unhandled_error_event`.
  template <class Callback>
  void guard(Callback&& callback) {
    try {
      callback();
    } catch (const std::exception& error) {
      report_error(error);
    }
  }

  void request_exit(int code = 0);
  /// Set once the application has asked to end.
  std::optional<int> exit_code() const { return exit_code_; }
  /// From now on these ask for the exit as the application does, from the next frame on. They
  /// must outlive the platform.
  void exit_on(stop_signals& signals) { stop_signals_ = &signals; }
  /// Asks for the exit if a stop signal has arrived; for loops that wait without stepping.
  void heed_stop_signals();

  const runtime_options& options() const { return options_; }

  /// Holds the scenes, and above them whatever is added to it.
  group& stage();
  /// Above the stage: the platform's own alerts and covers.
  group& overlay();

  zumbelo::alerts& alerts();
  mixer& audio();
  wall_clock& clock();
  zumbelo::device& device();
  display_tree& display();
  event_bus& events();
  zumbelo::files& files();
  file_writer& writer();
  font_store& fonts();
  http_client& http();
  zumbelo::input& input();
  zumbelo::journal& journal();
  particle_system& particles();
  physics_world& physics();
  zumbelo::plugins& plugins();
  random_source& random();
  zumbelo::renderer& renderer();
  scene_manager& scenes();
  zumbelo::screen& screen();
  texture_store& textures();
  scheduler& timers();
  scheduler& tweens();

 private:
  struct services;

  void report_error(const std::exception& error);

  runtime_options options_;
  std::int64_t frame_ = 0;
  std::optional<int> exit_code_;
  bool reporting_error_ = false;
  stop_signals* stop_signals_ = nullptr;
  // A plain pointer, because services still reach each other while they are being torn down.
  services* services_ = nullptr;
};

}  // namespace zumbelo
