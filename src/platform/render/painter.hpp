#pragma once

#include <span>

#include "platform/display/shape.hpp"
#include "platform/render/draw_list.hpp"

namespace zumbelo {

/// One of many copies of a picture: a rectangle around the origin, put in place by `placed`.
struct quad {
  affine placed;
  extent size;
  color tint = white;
};

/// What `display_object::draw` draws with, in the object's own coordinates. It skips what cannot
/// be seen and gathers the rest into a `draw_list`.
class painter {
 public:
  /// With `trims`, pictures are decoded now, so that their clear parts can be left out; those that
  /// another thread is still decoding are drawn whole.
  painter(draw_list& into, const affine& to_pixels, const effect_table& effects, bool trims);

  /// Draws a child, with its own transform, alpha and mask.
  void draw(const display_object& object);
  /// Hides what the present object draws outside the rectangle from now on.
  void clip_to(const bounds& box);

  /// Stretches the `part` of a picture over `box`, with the fill, blend and effect of `style`.
  /// A part beyond 0 to 1 repeats the picture.
  void draw_picture(texture& picture, const bounds& box, const shape& style,
                    const bounds& part = whole_picture);
  /// The same for one of several copies, which `placed` puts in the object's coordinates.
  void draw_picture(texture& picture, const affine& placed, const bounds& box, const shape& style);
  /// Draws many copies of a picture in one batch.
  void draw_quads(texture& picture, std::span<const quad> quads,
                  blend_mode blend = blend_mode::normal);
  /// Three corners a triangle, with the blend and effect of `style`.
  void draw_triangles(std::span<const colored_point> corners, const shape& style);

  /// False when nothing inside the rectangle would be seen.
  bool can_show(const bounds& box) const;
  /// Moved so that its corner lies on a whole pixel, unless it is drawn turned.
  bounds snapped_to_pixels(const bounds& box) const;
  /// False when the object is turned on the screen.
  bool is_upright() const { return now_.to_pixels.is_upright(); }
  /// Along the axis that is stretched most.
  double pixels_per_unit() const;

 private:
  struct context {
    affine to_pixels;
    double alpha = 1;
    std::size_t region = 0;
  };

  void draw_placed(texture& picture, const affine& to_pixels, const bounds& box, const shape& style,
                   const bounds& part);
  void narrow(const bounds& box, std::optional<mask_layer> mask);
  bool is_usable(texture* mask) const;
  void mask_with(std::shared_ptr<texture> picture, const affine& placed);
  bool is_in_view(const bounds& pixels) const;
  draw_state state_for(const shape& style) const;
  bool may_replace(const draw_state& state) const;
  void add_picture(draw_state state, const affine& placed, const bounds& part, const color& tint);
  void add_pieces(const draw_state& state, const affine& placed, const bounds& part,
                  std::span<const bounds> pieces, pixel tint);
  void add_quad(const draw_state& state, const affine& placed, const bounds& part, pixel tint);
  /// The last call when it has this state, else a new one.
  draw_call& call_for(const draw_state& state);

  draw_list& list_;
  const effect_table& effects_;
  bool trims_;
  context now_;
};

}  // namespace zumbelo
