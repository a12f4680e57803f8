#pragma once

#include <optional>
#include <span>

#include "platform/units.hpp"

namespace zumbelo {

class display_object;

/// Where an item goes along one axis, whose low edge is the left or the top one.
struct axis_position {
  double at = 0;
  std::optional<double> anchor;
  double align = 0.5;
  bool at_low_edge = false;
  bool at_high_edge = false;
  double offset = 0;
};

/// Where a template puts an item: at fixed coordinates, or relative to a block of the screen.
struct item_position {
  bool relative = false;
  /// From 1; any number without a block means the whole screen.
  int block = 0;
  /// Aligns a single object the way groups are aligned.
  bool block_align = false;
  /// Aligns within the room that the object leaves free, not within the whole block.
  bool align_in_space = false;
  /// Pushes the object back inside the screen.
  bool fix_coords = false;
  axis_position horizontal;
  axis_position vertical;
};

/// Moves an object of a view that still lies at the origin.
void place_item(display_object& object, const item_position& position,
                std::span<const bounds> blocks, extent screen_size);

}  // namespace zumbelo
