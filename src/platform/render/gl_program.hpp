#pragma once

#include <vector>

#include "platform/render/effect_definition.hpp"

namespace zumbelo {

enum vertex_attribute : unsigned { position_attribute, uv_attribute, tint_attribute };

/// What sets one shader apart. Each holds only what it needs, because every pixel pays for it.
struct program_kind {
  bool textured = false;
  const effect_definition* effect = nullptr;
  std::size_t masks = 0;
  /// Off where every corner is opaque white, which leaves the picture as it is.
  bool tinted = true;

  auto operator<=>(const program_kind&) const = default;
};

/// A linked shader and its uniforms; it ends with the context. The picture is on texture unit 0,
/// the masks on those after it.
struct gl_program {
  /// Throws `std::runtime_error` with the compiler's words.
  explicit gl_program(const program_kind& kind);

  unsigned id;
  int projection;
  int parameters;
  int time;
  std::vector<int> to_masks;
};

}  // namespace zumbelo
