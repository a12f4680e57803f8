#pragma once

#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"

namespace zumbelo {

/// Where a sheet's frames lie, and the animations made of them.
struct sprite_definition {
  sheet_layout layout;
  std::vector<sprite_sequence> sequences;
};

/// A picture or an animated sprite and how it is placed, for layouts that are tables.
struct image_definition {
  std::string image;
  double width = 0;
  double height = 0;
  double x = 0;
  double y = 0;
  double anchor_x = 0.5;
  double anchor_y = 0.5;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  /// Both axes; `scale_x` and `scale_y` override it.
  double scale = 1;
  std::optional<double> scale_x;
  std::optional<double> scale_y;
  blend_mode blend = blend_mode::normal;
  color tint = white;

  /// Makes `image` a sheet, shown a frame at a time and at the frame's size.
  std::optional<sprite_definition> sprite_data;
  std::optional<std::string> sequence;
  bool no_autoplay = false;
};

ref<image> add_image(const image_definition& definition, group& parent);

}  // namespace zumbelo
