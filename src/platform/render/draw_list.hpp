#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/display/affine.hpp"
#include "platform/render/effect_definition.hpp"
#include "platform/render/pixel_buffer.hpp"

namespace zumbelo {

class texture;

struct vertex {
  /// In pixels of the target, y downwards.
  float x, y;
  float u, v;
  pixel tint;
};

enum class blending { replace, normal, add, multiply };
enum class sampling { plain, minified, repeated };

struct mask_layer {
  /// Null for a plain rectangle.
  std::shared_ptr<texture> picture;
  /// From the target's pixels to the mask, which spans 0 to 1.
  affine to_mask;
};

/// Where drawing shows: inside the box, in whole pixels, and through every mask.
struct clip_region {
  bounds box;
  std::vector<mask_layer> masks;
};

/// All that triangles must have in common to be drawn in one call.
struct draw_state {
  /// Null for plain colour.
  texture* picture = nullptr;
  sampling sampled = sampling::plain;
  blending blended = blending::normal;
  const effect_definition* effect = nullptr;
  std::array<float, 4> parameters{};
  /// An index into the list's regions.
  std::size_t region = 0;

  bool operator==(const draw_state&) const = default;
};

struct draw_call {
  draw_state state;
  std::size_t first_vertex = 0;
  std::size_t vertex_count = 0;
  /// False while every corner is opaque white.
  bool tinted = false;
  /// The list may be drawn after the objects that it shows are gone.
  std::shared_ptr<texture> kept_picture;
};

/// A picture as batches of triangles, back to front. Making one needs no OpenGL.
struct draw_list {
  pixel_size size;
  /// For the effects, in seconds.
  double time = 0;
  std::vector<vertex> vertices;
  std::vector<clip_region> regions;
  std::vector<draw_call> calls;
};

}  // namespace zumbelo
