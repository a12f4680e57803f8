#pragma once

#include <optional>
#include <string>

#include "platform/runtime.hpp"

// Aids for laying screens out. Each answers what it put on the stage, to be destroyed when done.

namespace zumbelo {

struct context;
class display_object;

/// Labelled lines across the screen, red on the edges and the middle of the content area.
ref<display_object> grid(context& game, double x_step = 20, double y_step = 20);

/// The outline of the content area, which every screen shows.
ref<display_object> safe_frame(context& game);

enum class screenshot_mode { screen = 1, scene = 2, stage = 3 };

/// A hardly visible strip across the top; each touch saves a numbered picture among the documents.
ref<display_object> screenshotButton(context& game, screenshot_mode mode = screenshot_mode::screen);

struct polygon_options {
  zumbelo::color color{1, 0, 0};
  /// Holds the line, and the points are in its coordinates; the stage when null.
  ref<zumbelo::group> group;
  /// Logs the points after each tap.
  bool terminal = false;
  /// Saves the outline under this name and ".json" after each tap.
  std::optional<std::string> filename;
};

/// Records a polygon, a corner for each tap.
ref<display_object> create_polygon(context& game, polygon_options options = {});

}  // namespace zumbelo
