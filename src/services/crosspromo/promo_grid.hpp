#pragma once

#include <algorithm>

#include "platform/units.hpp"

namespace zumbelo {

inline constexpr extent promo_icon_size{96, 130};

/// Where the icons of the more-games screen lie, in its scroll view.
struct promo_grid {
  promo_grid(extent screen, double usable_width) : columns(screen.height > screen.width ? 4 : 6) {
    const double cell_width = (usable_width - columns * 15 - 20) / columns;
    const double cell_height = cell_width * promo_icon_size.height / promo_icon_size.width;
    icon_scale = std::min(1.0, cell_width / promo_icon_size.width);
    step = {cell_width + 15, cell_height + 10};
    first = {step.x / 2 + 10 + (screen.width - usable_width) / 2, step.y / 2 + 60};
  }

  /// The centre of a cell, counted from 0.
  point cell(int index) const {
    const int row = index / columns;
    return {first.x + step.x * (index % columns), first.y + step.y * row};
  }
  double left() const { return first.x - step.x / 2; }
  point middle_of_first_row() const { return {first.x + step.x * (columns - 1) / 2, first.y}; }

  int columns;
  double icon_scale = 1;
  point step;
  point first;
};

}  // namespace zumbelo
