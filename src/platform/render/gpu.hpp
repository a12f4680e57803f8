#pragma once

#include <map>

#include "platform/render/gl_program.hpp"
#include "platform/render/gl_window.hpp"
#include "platform/render/occlusion.hpp"
#include "platform/render/texture.hpp"

namespace zumbelo {

/// Turns draw lists into OpenGL calls.
class gpu {
 public:
  explicit gpu(const runtime_options& options);

  const gl_window& window() const { return window_; }

  /// On black.
  /// Hands OpenGL the pictures of the list that it does not have yet. Drawing does so too.
  void upload_all(const draw_list& list);
  void draw_to_window(const draw_list& list);
  /// Over what the texture holds, or on black.
  void draw_to_texture(const draw_list& list, texture& target, bool on_black);
  pixel_buffer read(texture& source);
  /// Waits until everything is drawn.
  void finish();

 private:
  void begin();
  gl_texture& uploaded(texture& picture, sampling sampled = sampling::plain);
  void add_mipmaps(texture& picture);
  void drop_pixels(texture& picture);
  void aim_at(texture& target);
  void draw(const draw_list& list, bool bottom_up, bool on_black);
  void draw_calls(const draw_list& list, const occlusion& cut, bool bottom_up);
  void use_program(const draw_list& list, const draw_state& state, bool tinted, bool bottom_up);
  void bind(texture& picture, sampling sampled, int unit);

  gl_window window_;
  unsigned framebuffer_ = 0;
  std::map<program_kind, gl_program> programs_;
  /// Kept from list to list for its memory.
  occlusion occlusion_;
  /// A texture may end while another context is current, so its name is deleted later.
  std::shared_ptr<std::vector<unsigned>> dropped_ = std::make_shared<std::vector<unsigned>>();
  /// The mask of a rectangle that does not lie upright.
  texture white_;
};

}  // namespace zumbelo
