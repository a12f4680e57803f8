/*
 * Fits the content area to the screen and derives the visible, safe and layout edges from it.
 */
#include "platform/display/screen.hpp"

#include <algorithm>

namespace zumbelo {

// The smaller ratio wins: 1136 by 640 pixels gives scale 2 and shows 568 by 320 units, with the
// left edge at -44.
screen::screen(const runtime_options& options)
    : scale_(std::min(options.screen_width_px / content_width,
                      options.screen_height_px / content_height)),
      actual_(bounds::around(
          content_centre, {options.screen_width_px / scale_, options.screen_height_px / scale_})),
      safe_area_{actual_.left + options.safe_inset, actual_.top, actual_.right - options.safe_inset,
                 actual_.bottom},
      edges_(actual_) {}

void screen::clamp_origin(point least) {
  const double left = std::max(edges_.left, least.x);
  const double top = std::max(edges_.top, least.y);
  // Right and bottom mirror left and top, so the edges stay centred: a left of -20 puts the right
  // at 500.
  edges_ = {left, top, content_width - left, content_height - top};
}

}  // namespace zumbelo
