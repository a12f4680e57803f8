#pragma once

#include "drive/driver.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {

/// Options as a window has them, writes on a thread of their own included, but with no window.
inline launch_options as_a_window_runs() {
  launch_options options = parse_options({}, true);
  options.device.write_behind = true;
  return options;
}

/// The game as a window runs it, with OpenGL going from the start.
class shown_game : public driver {
 public:
  shown_game() : driver(as_a_window_runs()) { draw(); }

  void draw() {
    platform().renderer().draw_frame();
    platform().renderer().present();
  }

  /// Changes scene, and draws it in the fade and after it. No daily bonus covers the map.
  void visit(std::string_view scene_name, int island = 1, int level = 1);
};

}  // namespace zumbelo
