#pragma once

#include "core/base_object.hpp"
#include "garage/painting/paint_tools.hpp"

namespace zumbelo {

class game_interface;

/// The pencil, the brush and the sprays, standing on the desk in the colour that they paint with.
class tool_rack : public base_object {
 public:
  explicit tool_rack(game_interface& ui);

  const paint_tool& tool() const { return paint_tools[tool_id_]; }
  int color_id() const { return color_id_; }
  void set_color(int id);

 private:
  struct tool_parts {
    ref<image> shadow;
    ref<group> item;
    ref<image> fill;
  };

  void add_tool(game_interface& ui, int id, double at_x);
  void choose(int id);
  void pose(int id, bool raised);

  by_id<tool_parts, paint_tools.size()> tools_;
  int tool_id_ = 1;
  int color_id_ = 1;
};

}  // namespace zumbelo
