#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/display/display_object.hpp"

namespace zumbelo {

enum class blend_mode { normal, add, multiply };

/// A vertical blend between two colours, each at a height from 0 (top) to 1 (bottom).
struct gradient {
  color from;
  color to;
  double from_y = 0;
  double to_y = 1;

  bool operator==(const gradient&) const = default;
};

/// A fragment effect by its registered name, with this object's values for its parameter slots.
/// Slots without a value take the effect's defaults; an unknown name changes nothing.
struct fill_effect {
  std::string name;
  std::array<std::optional<double>, 4> parameters;
};

/// The effects that the platform brings along. The blur's first parameter is its size.
inline constexpr const char* grayscale_effect = "grayscale";
inline constexpr const char* blur_effect = "blur_gaussian";

/// An object with a fill: everything that is drawn but a group.
class shape : public display_object {
 public:
  using display_object::display_object;

  /// The colour, or for pictures and text the tint.
  color fill = white;
  blend_mode blend = blend_mode::normal;
  std::optional<fill_effect> effect;
};

}  // namespace zumbelo
