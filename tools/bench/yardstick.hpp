#pragma once

#include <string>
#include <vector>

#include "bench/bare_gl.hpp"
#include "bench/timing.hpp"

namespace zumbelo {

// Work of a fixed size, done with libraries alone and timed in turns with the game's own, so that
// whatever else the machine is doing slows both alike. A target that was set in milliseconds on an
// idle machine is kept as the number of these that took as long there.

/// One pass of bare physics: a pile of boxes dropped on the ground and stepped for a while, all on
/// one thread, as a frame's own work is.
void bare_physics_pass();

/// Decodes a fixed set of the shipped pictures on as many threads as the game decodes with, and
/// hands each to OpenGL on this one, as building a scene does.
class bare_loading {
 public:
  /// The race's pictures, in the order of their names, until `megabytes` of pixels.
  explicit bare_loading(double megabytes);

  void run();
  double megabytes() const { return megabytes_; }

 private:
  bare_gl gl_;
  std::vector<std::string> files_;
  double megabytes_ = 0;
};

}  // namespace zumbelo
