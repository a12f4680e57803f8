#pragma once

#include <map>

#include "platform/render/gl_program.hpp"
#include "platform/render/gl_window.hpp"
#include "platform/render/mipmap.hpp"
#include "platform/render/occlusion.hpp"
#include "platform/render/texture.hpp"
#include "platform/workers.hpp"

namespace zumbelo {

/// Turns draw lists into OpenGL calls.
class gpu {
 public:
  explicit gpu(const runtime_options& options);

  const gl_window& window() const { return window_; }

  /// Hands OpenGL the pictures of the list that it does not have yet. Drawing does so too. A
  /// picture drawn small whose smaller levels must be made again is drawn from its full size until
  /// they are ready, unless `levels_now` waits for them.
  void upload_all(const draw_list& list, bool levels_now = false);
  /// A picture that is not drawn yet, so that the frame which first shows it need not wait.
  void upload(texture& picture);
  void draw_to_window(const draw_list& list);
  /// Over what the texture holds, or on black.
  void draw_to_texture(const draw_list& list, texture& target, bool on_black);
  pixel_buffer read(texture& source);
  /// Waits until everything is drawn.
  void finish();

 private:
  void begin();
  /// The call's pictures, its masks' included.
  void upload_for(const draw_list& list, const draw_call& call, bool levels_now);
  gl_texture& uploaded(texture& picture, sampling sampled = sampling::plain);
  void add_mipmaps(texture& picture, bool now);
  void add_levels(gl_texture& made, const mipmaps& levels);
  void generate_levels(gl_texture& made);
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
  workers level_makers_{1};
};

}  // namespace zumbelo
