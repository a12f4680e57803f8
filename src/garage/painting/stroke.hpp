#pragma once

#include <string>
#include <vector>

#include "car/constants.hpp"
#include "garage/painting/paint_tools.hpp"

namespace zumbelo {

class canvas;
class random_source;

/// One print of a tool's picture, in the canvas's coordinates.
struct stamp {
  point at;
  color fill;
  double scale = 1;
  double rotation = 0;
};

/// Turns the path of one finger, in the canvas's coordinates, into stamps.
class stroke {
 public:
  stroke(const paint_tool& tool, constants::paint_color paint, extent canvas_size,
         random_source& random);

  /// The stamps up to this point; absent while the tool is not at work.
  std::optional<std::vector<stamp>> extend(point to);

 private:
  std::vector<stamp> line_segment(point from, point to);
  std::vector<stamp> spray_segment(point from, point to);
  color spray_color();
  point least_covered_cell(point walk);
  int& coverage(int column, int row);

  const paint_tool& tool_;
  constants::paint_color paint_;
  extent canvas_size_;
  random_source& random_;

  std::vector<point> line_points_;
  /// The last stamps of a line, which the next ones lean on.
  std::vector<point> drawn_points_;
  /// How many of this stroke's spray stamps each unit of the canvas has had, row by row.
  std::vector<int> coverage_grid_;
  bool drawing_ = false;
};

/// The picture that a tool prints.
std::string stamp_picture(const paint_tool& tool);

/// Draws stamps into the canvas's picture; nothing of them stays on the display.
void print_stamps(canvas& target, const paint_tool& tool, const std::vector<stamp>& stamps);

}  // namespace zumbelo
