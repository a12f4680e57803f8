/*
 * Draws textured triangles with the least OpenGL work, as a yardstick for the game's own frames.
 * The constructor leaves the program, blending and texture state set for good, so a frame only
 * clears, points at the vertices and draws. A picture must be set before the first frame for the
 * shader to have something to sample; `bare_layers` does this itself.
 */
#include "bench/bare_gl.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

namespace zumbelo {
namespace {

constexpr std::pair<GLenum, const char*> shaders[]{
    {GL_VERTEX_SHADER, R"(
      attribute vec4 corner;
      varying vec2 uv;
      void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })"},
    {GL_FRAGMENT_SHADER, R"(
      precision highp float;
      uniform sampler2D picture;
      varying vec2 uv;
      void main() { gl_FragColor = texture2D(picture, uv); })"},
};

void use_shaders() {
  const GLuint program = glCreateProgram();
  for (const auto& [type, source] : shaders) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  glUseProgram(program);
}

}  // namespace

bare_gl::bare_gl(const runtime_options& options) : window_(options) {
  use_shaders();
  glEnableVertexAttribArray(0);
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The default filter expects mipmaps, and OpenGL ES 2 samples sizes that aren't powers of two
  // only with clamped edges; without these lines such a picture would come out black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Also catches a shader that doesn't compile: the program then fails to link, and glUseProgram
  // raises an error.
  if (glGetError() != GL_NO_ERROR) throw std::runtime_error("cannot set up bare OpenGL");
}

void bare_gl::set_picture(const pixel_buffer& picture) {
  window_.make_current();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.size.width, picture.size.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.pixels.data());
}

void bare_gl::draw_frame(std::span<const bare_vertex> triangles) {
  window_.make_current();
  glClear(GL_COLOR_BUFFER_BIT);
  // No buffer is bound, so OpenGL reads the caller's memory during the draw call. Each vertex
  // fills one vec4: x, y, u, v.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, triangles.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  glFinish();
}

bare_layers::bare_layers(int count, const runtime_options& options) : gl_(options) {
  pixel_buffer veil({options.screen_width_px, options.screen_height_px});
  // Half transparent with premultiplied colour, to suit the blend function.
  std::ranges::fill(veil.pixels, pixel{100, 60, 20, 128});
  gl_.set_picture(veil);
  for (int i = 0; i < count; ++i) add_quad(triangles_, {}, {1, 0}, {0, -1});
}

void add_quad(std::vector<bare_vertex>& triangles, point centre, point across, point down) {
  constexpr std::pair<float, float> corners[]{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
  for (const auto& [u, v] : corners) {
    // Maps 0 and 1 to -1 and 1: corner {1, 0} lands at centre + across - down.
    const point at = centre + across * (2 * u - 1) + down * (2 * v - 1);
    triangles.push_back({static_cast<float>(at.x), static_cast<float>(at.y), u, v});
  }
}

}  // namespace zumbelo
