#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/units.hpp"

namespace zumbelo {

/// A way to colour a shape's pixels, which a `fill_effect` asks for by name.
struct effect_definition {
  std::string name;
  /// GLSL ES that defines `vec4 effect(vec2 uv)`, with `uv` from 0 to 1 across the picture. It may
  /// use `vec4 fill_at(vec2 uv)` (the picture times the shape's colour and opacity, premultiplied),
  /// `vec4 parameters` and `float time`, the game time in seconds.
  std::string source;
  std::array<double, 4> defaults{};
  /// How far from `uv` it looks at most, as a share of the picture across and down. Less lets
  /// more be skipped.
  extent reach{1, 1};
};

using effect_table = std::map<std::string, std::shared_ptr<const effect_definition>, std::less<>>;

}  // namespace zumbelo
