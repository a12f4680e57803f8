#pragma once

#include <span>

#include "platform/render/gl_window.hpp"

namespace zumbelo {

/// A corner in OpenGL's own coordinates, from -1 to 1.
struct bare_vertex {
  float x, y, u, v;
};

/// An OpenGL context with one texture and the simplest shader, and nothing of the renderer: what
/// the machine can do at best. Making one is "a bare GL context".
class bare_gl {
 public:
  explicit bare_gl(const runtime_options& options = {});

  void set_picture(const pixel_buffer& picture);
  /// Clears the screen, blends the triangles onto it in one call and waits until they are drawn.
  void draw_frame(std::span<const bare_vertex> triangles);

 private:
  gl_window window_;
};

/// Frames of full-screen blended layers, the measure for drawing that is limited by fill.
class bare_layers {
 public:
  explicit bare_layers(int count, const runtime_options& options = {});

  void draw_frame() { gl_.draw_frame(triangles_); }

 private:
  bare_gl gl_;
  std::vector<bare_vertex> triangles_;
};

/// Adds the parallelogram that lies `across` and `down` to either side of its centre.
void add_quad(std::vector<bare_vertex>& triangles, point centre, point across, point down);

}  // namespace zumbelo
