/*
 * Places one object by applying the same rules twice, once for each entry of a table of member
 * pointers. For each axis `place_item` picks the block or the whole screen, `place_along` writes
 * the coordinate and mostly the anchor, and `push_inside` then corrects the coordinate if asked.
 * Both `aligned` and `push_inside` measure the object where it is drawn at that moment, so the
 * order of these steps matters.
 */
#include "lib_ads/house/item_position.hpp"

#include <algorithm>

#include "platform/display/group.hpp"

namespace zumbelo {
namespace {

/// The members that make up one direction, so that each rule is written once for both.
struct axis {
  axis_position item_position::*rule;
  double display_object::*coordinate;
  double display_object::*anchor;
  double point::*of_point;
  double bounds::*low;
  double bounds::*high;
};

// Both rows must name matching members in the same order: a member of the other direction in a row
// would still compile and mix the two axes.
constexpr axis axes[]{
    {&item_position::horizontal, &display_object::x, &display_object::anchor_x, &point::x,
     &bounds::left, &bounds::right},
    {&item_position::vertical, &display_object::y, &display_object::anchor_y, &point::y,
     &bounds::top, &bounds::bottom},
};

/// The coordinate that puts the centre of the object's bounds at its share of the box.
double aligned(const display_object& object, const item_position& position, const axis& along,
               const bounds& box) {
  const bounds drawn = object.content_bounds();
  // A group's origin need not be at the centre of what it draws, so the distance between the two
  // is added at the end. The result is in content coordinates but is stored as the object's own,
  // which holds only while its parents are not moved. The object must already have a parent.
  const point origin = object.parent()->local_to_content(object.position());
  const double centre_offset = (origin - drawn.centre()).*along.of_point;
  const double own_length = position.align_in_space ? drawn.*along.high - drawn.*along.low : 0;
  // In a box from 0 to 100, an object 20 long with an align of 1 gets its centre at 10 + 80 = 90
  // with `align_in_space`, and so ends at the edge; without it the centre is at 100 and half the
  // object sticks out. An object longer than the box has no room left and starts at the low edge
  // whatever its align.
  const double room = std::max(0.0, box.*along.high - box.*along.low - own_length);
  return box.*along.low + own_length / 2 + room * (position.*along.rule).align + centre_offset;
}

// Fixed coordinates come first, then alignment by bounds, then the edges, where the low one wins
// if both are set. The usual anchor at an edge makes the object extend inwards from it. Alignment
// leaves the anchor alone, and the offset is added in every case.
void place_along(display_object& object, const item_position& position, const axis& along,
                 const bounds& box) {
  const axis_position& rule = position.*along.rule;
  const auto put = [&](double coordinate, double usual_anchor) {
    object.*along.coordinate = coordinate;
    object.*along.anchor = rule.anchor.value_or(usual_anchor);
  };
  if (!position.relative) {
    put(rule.at, 0.5);
  } else if (object.as_group() || position.block_align) {
    object.*along.coordinate = aligned(object, position, along, box);
  } else if (rule.at_low_edge) {
    put(box.*along.low, 0);
  } else if (rule.at_high_edge) {
    put(box.*along.high, 1);
  } else {
    put(0, 0.5);
  }
  object.*along.coordinate += rule.offset;
}

// Moves by just the overhang: drawn from 150 to 180 on a screen that ends at 160, the object
// shifts by -20. If it sticks out on both sides, only the low edge is brought in.
void push_inside(display_object& object, const axis& along, const bounds& whole) {
  const bounds drawn = object.content_bounds();
  if (drawn.*along.low < whole.*along.low) {
    object.*along.coordinate += whole.*along.low - drawn.*along.low;
  } else if (drawn.*along.high > whole.*along.high) {
    object.*along.coordinate += whole.*along.high - drawn.*along.high;
  }
}

}  // namespace

void place_item(display_object& object, const item_position& position,
                std::span<const bounds> blocks, extent screen_size) {
  const bounds whole = bounds::around({}, screen_size);
  const bool has_block = position.block >= 1 && position.block <= std::ssize(blocks);
  for (const axis& along : axes) {
    place_along(object, position, along, has_block ? blocks[position.block - 1] : whole);
    if (position.fix_coords) push_inside(object, along, whole);
  }
}

}  // namespace zumbelo
