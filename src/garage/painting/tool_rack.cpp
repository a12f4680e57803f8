/*
 * Lays out the tools along the desk and keeps track of the chosen tool and colour, which the
 * painting room reads when a stroke begins and as it draws. Touching a tool leads to `choose`,
 * which lowers the old one and raises the new one; a locked spray makes its padlock's offer first.
 * A colour is applied to all tools at once, whichever is chosen.
 */
#include "garage/painting/tool_rack.hpp"

#include "car/constants.hpp"
#include "garage/padlock.hpp"
#include "garage/pictures.hpp"
#include "garage/touches.hpp"
#include "interface/game_interface.hpp"

namespace zumbelo {
namespace {

/// Draws a tool, and answers the part that takes the colour.
ref<image> draw_tool(group& item, const paint_tool& tool) {
  const extent size = tool.is_spray()         ? extent{38, 100}
                      : tool.name == "pencil" ? extent{25, 90}
                                              : extent{35, 85};
  const auto add_part = [&](std::string_view owner, std::string_view part) {
    return item.add_image(garage_picture("painting_room/{}_{}", owner, part), size);
  };
  // The sprays share one tinted part, "spray_tint", while outline and gloss are their own, such as
  // "star_spray" and "star_add".
  const std::string_view kind = tool.is_spray() ? "spray" : tool.name;
  auto fill = add_part(kind, "tint");
  const auto outline = add_part(tool.name, kind);
  const auto gloss = add_part(tool.name, "add");
  gloss->blend = blend_mode::add;
  gloss->alpha = 0.5;
  if (tool.is_spray()) outline->to_front();
  return fill;
}

}  // namespace

tool_rack::tool_rack(game_interface& ui) : base_object(ui.app) {
  const double safe = game.utils.get_safe_offset();
  const double first = game.edges().left + 100 - content_centre.x + safe;
  // Six tools have five gaps between them: a width of 650 without a safe offset gives (650 - 150)
  // / 5 = 100.
  const double gap = (game.edges().width() - 150 - 2 * safe) / (tools_.size() - 1);
  for (int id = 1; id <= tools_.size(); ++id) add_tool(ui, id, first + (id - 1) * gap);
  // Both calls reach into `tools_`, so they have to follow the loop that fills it.
  set_color(color_id_);
  choose(tool_id_);
}

void tool_rack::set_color(int id) {
  color_id_ = id;
  for (const tool_parts& each : tools_) each.fill->fill = constants::colors[id].preview();
}

void tool_rack::add_tool(game_interface& ui, int id, double at_x) {
  const paint_tool& shown = paint_tools[id];
  const bool is_spray = shown.is_spray();
  const auto whole = add_group(point{at_x, is_spray ? -60 : -55});

  tool_parts& parts = tools_[id];
  // With the group's own offset the shadows come to lie at -60 + 48 = -12 and -55 + 42 = -13,
  // nearly on one line.
  parts.shadow = whole->add_image(garage_picture("painting_room/shadow"), {is_spray ? 50 : 40, 11},
                                  {0, is_spray ? 48 : 42});
  parts.shadow->blend = blend_mode::multiply;
  parts.item = whole->add_group();
  parts.fill = draw_tool(*parts.item, shown);

  std::optional<padlock> lock;
  if (is_spray) lock.emplace(ui, item_kind::spray, shown.spray, *whole, point{10, -35});
  on_finger_down(*whole, [=, this] {
    // The handler keeps its own copy of the lock, but reads `color_id_` at the time of the touch.
    if (lock && lock->is_locked()) return lock->offer([=, this] { choose(id); }, color_id_);
    game.sounds.buttonSound();
    choose(id);
  });
}

void tool_rack::choose(int id) {
  // Lowering comes first, so that when the chosen tool is chosen again the raise is what remains.
  pose(std::exchange(tool_id_, id), false);
  pose(id, true);
}

void tool_rack::pose(int id, bool raised) {
  const easing ease = raised ? easing::in_sine : easing::out_sine;
  const auto& [shadow, item, fill] = tools_[id];
  // The targets are absolute, so posing a tool twice does not tilt it further.
  shadow->transition = shadow->tween_to({.time = 250ms, .alpha = raised ? 0.5 : 1, .ease = ease});
  item->transition = item->tween_to(
      {.time = 250ms, .y = raised ? -5 : 0, .rotation = raised ? 25 : 0, .ease = ease});
}

}  // namespace zumbelo
