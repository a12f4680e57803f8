#pragma once

#include "platform/render/pixel_buffer.hpp"
#include "platform/runtime_options.hpp"
#include "platform/units.hpp"

struct SDL_Window;

namespace zumbelo {

/// An OpenGL ES 2 context and its window, which nobody sees when the options are headless.
class gl_window {
 public:
  /// Throws `std::runtime_error` when there is no display or no OpenGL ES.
  explicit gl_window(const runtime_options& options);
  gl_window(const gl_window&) = delete;
  gl_window& operator=(const gl_window&) = delete;
  ~gl_window() { close(); }

  /// Several may exist at once.
  void make_current() const;
  void swap() const;

  pixel_size size_px() const;
  /// In the mouse's units.
  extent size() const;

 private:
  void open(const runtime_options& options);
  void close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace zumbelo
