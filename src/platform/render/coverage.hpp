#pragma once

#include <vector>

#include "platform/render/pixel_buffer.hpp"
#include "platform/units.hpp"

namespace zumbelo {

/// Which parts of a picture need drawing, and which need no blending, from 0 to 1 across it.
struct coverage {
  /// Around all that is not clear.
  bounds visible;
  /// Together, and without overlap, these two hold all that is not clear.
  std::vector<bounds> opaque;
  std::vector<bounds> translucent;
};

/// The least scale at which filtering stays within the margins that `coverage_of` leaves.
inline constexpr double least_trimmed_scale = 0.36;

coverage coverage_of(const pixel_buffer& picture);

/// Pieces that hold, without overlap, every point that lies within `reach` (a share of the
/// picture across and down) of what is not clear: where an effect that looks that far may show.
/// From the pixels they fit closer than from the coverage.
std::vector<bounds> reach_of(const pixel_buffer& picture, extent reach);
std::vector<bounds> reach_of(const coverage& covered, pixel_size size, extent reach);

}  // namespace zumbelo
