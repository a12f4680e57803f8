/*
 * Turns a walk over display objects into a flat list of triangles, batched into calls that share
 * one state. Each object is drawn under a context of transform, alpha and clip region, which is
 * put back once the object is done. The drawing methods read that context, drop what falls outside
 * the region's box, and append corners already in target pixels and already tinted. Pictures take
 * a further step that picks the sampling and decides which parts can be left out or written
 * without blending. Calls refer to vertices and regions by position, so both arrays only grow
 * while a painter records.
 */
#include "platform/render/painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.hpp"

namespace zumbelo {
namespace {

/// Below this many screen pixels, skipping or not blending a part saves less than it costs.
constexpr double least_area_worth_cutting = 240 * 240;
/// A corner of this colour leaves a call untinted.
constexpr pixel opaque_white{255, 255, 255, 255};
/// Below this many screen pixels a picture's pixel, plain filtering would shimmer.
constexpr double least_plain_scale = 0.7;

// Alpha goes through the same rounding as the colours, so no channel can end up above it. A tint
// of 1, 0.5, 0 with opacity 0.5 gives 128, 64, 0, 128.
pixel premultiplied(const color& tint, double alpha) {
  const double opacity = std::clamp(tint.a * alpha, 0.0, 1.0) * 255;
  const auto scaled = [opacity](double value) {
    return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0, 1.0) * opacity));
  };
  return {scaled(tint.r), scaled(tint.g), scaled(tint.b), scaled(1)};
}

blending blending_of(blend_mode mode) {
  if (mode == blend_mode::normal) return blending::normal;
  return mode == blend_mode::add ? blending::add : blending::multiply;
}

vertex vertex_at(point at, double u, double v, pixel tint) {
  return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(u),
          static_cast<float>(v), tint};
}

/// Screen pixels a pixel of the picture, squared: along the axis squeezed most, and the other.
std::pair<double, double> scales_squared(const affine& placed, pixel_size size) {
  // `a` and `b` are where the picture's full width lands, so their squared length over the squared
  // width is the scale squared: 100 pixels drawn 50 wide give 2500 / 100 / 100 = 0.25.
  const double across = (placed.a * placed.a + placed.b * placed.b) / size.width / size.width;
  const double down = (placed.c * placed.c + placed.d * placed.d) / size.height / size.height;
  return {std::min(across, down), std::max(across, down)};
}

}  // namespace

// The list's size must be set beforehand, because region 0, where the context starts, is made from
// it. Clearing keeps the memory of the arrays.
painter::painter(draw_list& into, const affine& to_pixels, const effect_table& effects, bool trims)
    : list_(into), effects_(effects), trims_(trims), now_{.to_pixels = to_pixels} {
  list_.vertices.clear();
  list_.calls.clear();
  list_.regions.assign(1, {.box = {0, 0, 1.0 * list_.size.width, 1.0 * list_.size.height}});
}

void painter::draw(const display_object& object) {
  // Put as a negation so that an alpha that is not a number is skipped as well.
  if (!object.visible || !(object.alpha > 0)) return;
  // Restored at the end, which also undoes any clipping the object asked for. The regions it added
  // stay in the list, since recorded calls still name them by index.
  const context outer = now_;
  now_.to_pixels = outer.to_pixels * object.to_parent();
  now_.alpha *= std::min(object.alpha, 1.0);
  // The mask is placed in the object's own coordinates, so the new transform has to be set first.
  // A mask that is not usable hides nothing.
  if (object.mask && is_usable(object.mask->picture().get())) {
    mask_with(object.mask->picture(), now_.to_pixels * object.mask->to_object());
  }
  if (!list_.regions[now_.region].box.is_empty()) object.draw(*this);
  now_ = outer;
}

void painter::clip_to(const bounds& box) {
  // A box stays a box only under an upright transform. Otherwise a mask layer without a picture
  // cuts along the turned edges.
  if (now_.to_pixels.is_upright()) return narrow(now_.to_pixels * box, {});
  mask_with(nullptr, now_.to_pixels * affine::stretching(whole_picture, box));
}

// Only decoding tells whether a picture is damaged, and one that another thread is still decoding
// is not waited for.
bool painter::is_usable(texture* mask) const {
  return mask && (!trims_ || mask->is_decoding() || mask->covered());
}

void painter::mask_with(std::shared_ptr<texture> picture, const affine& placed) {
  // The layer keeps the way back, from target pixels to the mask's own 0 to 1.
  narrow(placed * whole_picture, mask_layer{std::move(picture), placed.inverse()});
}

void painter::narrow(const bounds& box, std::optional<mask_layer> mask) {
  // A copy, because calls already recorded still use the outer region, and because the `push_back`
  // below may move the array. The copy brings the outer masks along, so nested masks add up.
  clip_region region = list_.regions[now_.region];
  region.box = region.box.overlap(
      {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)});
  if (mask) region.masks.push_back(std::move(*mask));
  // Taken before the `push_back`, the size is the index the new region will get.
  now_.region = list_.regions.size();
  list_.regions.push_back(std::move(region));
}

void painter::draw_picture(texture& picture, const bounds& box, const shape& style,
                           const bounds& part) {
  draw_placed(picture, now_.to_pixels, box, style, part);
}

void painter::draw_picture(texture& picture, const affine& placed, const bounds& box,
                           const shape& style) {
  draw_placed(picture, now_.to_pixels * placed, box, style, whole_picture);
}

void painter::draw_placed(texture& picture, const affine& to_pixels, const bounds& box,
                          const shape& style, const bounds& part) {
  if (!is_in_view(to_pixels * box) || part.is_empty()) return;
  draw_state state = state_for(style);
  state.picture = &picture;
  if (style.effect && style.effect->name == blur_effect) {
    state.picture = &picture.blurred(style.effect->parameters[0].value_or(8));
  }
  // Maps the whole picture, not just the part: when the left half is stretched over a box from 0
  // to 100, u = 0.5 lands at 100 and u = 1 at 200. The scales worked out from it are therefore
  // those of the full picture.
  add_picture(state, to_pixels * affine::stretching(part, box), part, style.fill);
}

void painter::draw_quads(texture& picture, std::span<const quad> quads, blend_mode blend) {
  // Mipmaps suit every size, so copies of different sizes stay in one batch.
  const draw_state state{.picture = &picture,
                         .sampled = sampling::minified,
                         .blended = blending_of(blend),
                         .region = now_.region};
  for (const quad& copy : quads) {
    const affine placed = now_.to_pixels * copy.placed *
                          affine::stretching(whole_picture, bounds::around({}, copy.size));
    if (is_in_view(placed * whole_picture)) add_picture(state, placed, whole_picture, copy.tint);
  }
}

void painter::draw_triangles(std::span<const colored_point> corners, const shape& style) {
  draw_state state = state_for(style);
  const bool is_opaque = now_.alpha == 1 && std::ranges::all_of(corners, [](const auto& corner) {
                           return corner.tint.a >= 1;
                         });
  if (is_opaque && may_replace(state)) state.blended = blending::replace;
  // Must come before `front()` and before `call_for`, which would otherwise leave a call without
  // vertices.
  if (corners.empty()) return;
  // The reference holds through the loop because only vertices are added there, not calls.
  draw_call& call = call_for(state);
  // Neighbouring corners mostly share their colour.
  color last_tint = corners.front().tint;
  pixel shade = premultiplied(last_tint, now_.alpha);
  for (const colored_point& corner : corners) {
    if (corner.tint != last_tint) shade = premultiplied(last_tint = corner.tint, now_.alpha);
    call.tinted = call.tinted || shade != opaque_white;
    list_.vertices.push_back(vertex_at(now_.to_pixels * corner.at, 0, 0, shade));
  }
  call.vertex_count += corners.size();
}

bool painter::can_show(const bounds& box) const {
  return is_in_view(now_.to_pixels * box);
}

bounds painter::snapped_to_pixels(const bounds& box) const {
  if (!now_.to_pixels.is_upright()) return box;
  const point corner = now_.to_pixels * point{box.left, box.top};
  // At 2 pixels a unit, a corner at 10.6 has to move 0.4 pixels, which is 0.2 units. Dividing by
  // `a` and `d` alone works only for an upright transform. The size is kept, so the far corner may
  // still lie between pixels.
  const point shift{(std::round(corner.x) - corner.x) / now_.to_pixels.a,
                    (std::round(corner.y) - corner.y) / now_.to_pixels.d};
  return bounds::around(box.centre() + shift, box.size());
}

bool painter::is_in_view(const bounds& pixels) const {
  // Judged by the region's box alone; what only a mask hides still counts as in view.
  return !list_.regions[now_.region].box.overlap(pixels).is_empty();
}

double painter::pixels_per_unit() const {
  const affine& map = now_.to_pixels;
  return std::max(std::hypot(map.a, map.b), std::hypot(map.c, map.d));
}

draw_state painter::state_for(const shape& style) const {
  draw_state state{.blended = blending_of(style.blend), .region = now_.region};
  if (!style.effect) return state;
  const auto found = effects_.find(style.effect->name);
  if (found == effects_.end()) return state;

  // A bare pointer, so the effect table has to outlive the list. An unknown name has already
  // returned above and draws without an effect.
  state.effect = found->second.get();
  for (std::size_t i = 0; i < state.parameters.size(); ++i) {
    state.parameters[i] =
        static_cast<float>(style.effect->parameters[i].value_or(state.effect->defaults[i]));
  }
  return state;
}

// Covers only the state; the caller must also know that the colours are opaque. Masks and effects
// rule it out because they can make an opaque pixel translucent.
bool painter::may_replace(const draw_state& state) const {
  return state.blended == blending::normal && !state.effect &&
         list_.regions[state.region].masks.empty();
}

// `placed` takes the picture's own 0 to 1 to the target's pixels.
void painter::add_picture(draw_state state, const affine& placed, const bounds& part,
                          const color& tint) {
  const pixel shade = premultiplied(tint, now_.alpha);
  // Rounding can lead here too: an opacity of 0.001 becomes 0.255 and then 0. Leaving now spares
  // decoding a picture that would not show.
  if (shade.a == 0) return;
  // Squares are compared with squared limits, which saves the roots. A picture of 400 x 400 drawn
  // at 200 x 200 has 0.25 on both axes, below 0.49, and is minified; at 200 x 400 the larger is 1,
  // and it is not.
  const auto [least, most] = scales_squared(placed, state.picture->size_px());
  if (part.left < 0 || part.top < 0 || part.right > 1 || part.bottom > 1) {
    state.sampled = sampling::repeated;
  } else if (most < least_plain_scale * least_plain_scale) {
    // Not when only one axis is squeezed, because a mipmap would blur the other as well.
    state.sampled = sampling::minified;
  }

  // A picture that another thread is still decoding is drawn whole rather than waited for, and
  // handing the others to OpenGL meanwhile fills the wait. Not under an effect that reaches
  // beyond it: those pieces fit closer when cut from the pixels, which go once OpenGL has them.
  const extent reach = state.effect ? state.effect->reach : extent{};
  const bool trims = trims_ && state.sampled != sampling::repeated &&
                     least >= least_trimmed_scale * least_trimmed_scale &&
                     (reach != extent{} || !state.picture->is_decoding());
  const coverage* covered = trims ? state.picture->covered() : nullptr;
  // Asked after `covered()`, which may have decoded the picture just now and found it damaged.
  if (state.picture->is_broken()) return;
  if (!covered) return add_quad(state, placed, part, shade);

  // The product is the area only for an upright placement, but a turned one takes the branch below
  // whatever its size. Half of a picture drawn at 800 x 600 gives 240000, well above the limit of
  // 57600.
  const double area = std::abs(placed.a * placed.d) * part.width() * part.height();
  if (area < least_area_worth_cutting || !placed.is_upright()) {
    // The reach is added on both sides: a visible part from 0.2 to 0.8 with a reach of 0.1 becomes
    // 0.1 to 0.9.
    const bounds reached = bounds::around(
        covered->visible.centre(),
        {covered->visible.width() + 2 * reach.width, covered->visible.height() + 2 * reach.height});
    return add_quad(state, placed, part.overlap(reached), shade);
  }
  // An effect may move what shows, so that no part is sure to be opaque.
  if (reach != extent{}) {
    return add_pieces(state, placed, part, *state.picture->reached(reach), shade);
  }

  // When the blending is not changed, both states are equal and the two sets of pieces can share
  // one call.
  draw_state solid = state;
  if (shade.a == 255 && may_replace(state)) solid.blended = blending::replace;
  add_pieces(solid, placed, part, covered->opaque, shade);
  add_pieces(state, placed, part, covered->translucent, shade);
}

void painter::add_pieces(const draw_state& state, const affine& placed, const bounds& part,
                         std::span<const bounds> pieces, pixel tint) {
  for (const bounds& piece : pieces) {
    // Tests the whole piece; one that lies outside `part` overlaps to nothing and is dropped by
    // `add_quad`.
    if (is_in_view(placed * piece)) add_quad(state, placed, part.overlap(piece), tint);
  }
}

void painter::add_quad(const draw_state& state, const affine& placed, const bounds& part,
                       pixel tint) {
  if (part.is_empty()) return;
  // Position and texture coordinates come from the same u and v, so cutting a part smaller never
  // shifts the picture.
  const auto corner = [&](double u, double v) {
    return vertex_at(placed * point{u, v}, u, v, tint);
  };
  const vertex top_right = corner(part.right, part.top);
  const vertex bottom_left = corner(part.left, part.bottom);
  const std::initializer_list<vertex> triangles{
      corner(part.left, part.top),    top_right, bottom_left, bottom_left, top_right,
      corner(part.right, part.bottom)};
  // Has to precede the insertion: a new call starts at the current end of the vertices and would
  // otherwise begin behind its own corners.
  draw_call& call = call_for(state);
  call.vertex_count += triangles.size();
  call.tinted = call.tinted || tint != opaque_white;
  list_.vertices.insert(list_.vertices.end(), triangles);
}

// Only the last call is compared, which keeps the painting order and each call's vertices in one
// unbroken run. The state holds a bare pointer to the picture, so the call also shares its
// ownership; the picture must therefore belong to a `shared_ptr`.
draw_call& painter::call_for(const draw_state& state) {
  if (list_.calls.empty() || list_.calls.back().state != state) {
    list_.calls.push_back(
        {.state = state,
         .first_vertex = list_.vertices.size(),
         .kept_picture = state.picture ? state.picture->shared_from_this() : nullptr});
  }
  return list_.calls.back();
}

}  // namespace zumbelo
