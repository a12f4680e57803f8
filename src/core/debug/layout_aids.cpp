/*
 * Puts layout helpers on the stage and hands each back to the caller. The grid and the frame are
 * plain drawings, while the screenshot strip and the polygon recorder work through touch handlers
 * that keep their own state between touches. A screenshot hides objects for the time of the
 * capture and then shows them again.
 */
#include "core/debug/layout_aids.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/context.hpp"
#include "core/utils/outline.hpp"
#include "platform/device/log.hpp"
#include "platform/display/display.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {
namespace {

constexpr color red{1, 0, 0};
// Applies to each axis separately, and bounds the work when the step is tiny.
constexpr std::size_t max_grid_lines = 100;

/// The multiples of `step` from `low` to `high`.
std::vector<double> grid_positions(double low, double high, double step) {
  std::vector<double> positions;
  // Starts at the first multiple inside the range: from -30 with a step of 20, ceil(-1.5) is -1,
  // so the first position is -20. A step of zero makes n * step NaN, the comparison fails and
  // there are no lines.
  for (double n = std::ceil(low / step); n * step <= high && positions.size() < max_grid_lines;
       ++n) {
    positions.push_back(n * step + 0.0);  // Adding 0 turns the -0 of a label into 0.
  }
  return positions;
}

/// Draws one line with its coordinate beside its start, kept inside `room` so that it can be read.
void add_grid_line(group& parent, point from, point to, double position, double content_size,
                   const bounds& room) {
  // Exact comparison, so the middle is marked only when a grid line falls on it: a size of 480
  // with a step of 20 has one at 240, with a step of 100 none.
  const bool landmark = position == 0 || position == content_size / 2 || position == content_size;
  parent.add<line>(std::vector{from, to})->stroke = landmark ? red : color{1, 1, 1, 0.5};
  const auto label = parent.add_text(fmt::format("{:g}", position), system_font, 6, from);
  label->set_anchor(0, 0);
  label->fill = red;
  // The anchor is at the top left by now, so the label's own size is subtracted at the far edges:
  // one 15 wide at a right edge of 320 moves to 305.
  label->x = std::clamp(label->x, room.left, room.right - label->width());
  label->y = std::clamp(label->y, room.top, room.bottom - label->height());
}

/// Hides everything but `subject`, and answers what it hid.
std::vector<ref<display_object>> hide_all_but(const display_object* subject) {
  std::vector<ref<display_object>> hidden;
  // Climbs from the subject to the root, hiding the siblings at each level. The ancestors stay
  // visible, since hiding them would hide the subject too. A null subject hides nothing.
  for (; subject && subject->parent(); subject = subject->parent()) {
    for (const auto& sibling : subject->parent()->children()) {
      // Lists just the objects that were visible, so that restoring them does not reveal any that
      // were hidden before.
      if (sibling.get() != subject && std::exchange(sibling->visible, false)) {
        hidden.push_back(sibling);
      }
    }
  }
  return hidden;
}

void take_screenshot(runtime& platform, screenshot_mode mode, int number) {
  const std::string name = fmt::format("shots_android_{}.jpg", number);
  log_line("taking screenshot: " + name);
  // Stays null for the `screen` mode, which captures everything.
  const display_object* subject = nullptr;
  if (mode == screenshot_mode::scene) subject = platform.scenes().current();
  if (mode == screenshot_mode::stage) subject = &platform.stage();

  const auto hidden = hide_all_but(subject);
  const bool saved = platform.renderer().save_jpeg(platform.files().path(name).value());
  // Done before the result is looked at, so a failed save also brings the objects back.
  for (const auto& object : hidden) object->visible = true;
  if (!saved) log_line("could not save " + name);
}

}  // namespace

ref<display_object> grid(context& game, double x_step, double y_step) {
  const bounds& all = game.edges();
  const auto lines = game.platform.stage().add_group();
  for (const double x : grid_positions(all.left, all.right, x_step)) {
    add_grid_line(*lines, {x, all.top}, {x, all.bottom}, x, content_width, all);
  }
  // The row of labels along the top keeps the left column's labels below it.
  const double top_row = lines->children().empty() ? 0 : lines->children().back()->height();
  const bounds left_column{all.left, all.top + top_row, all.right, all.bottom};
  for (const double y : grid_positions(all.top, all.bottom, y_step)) {
    add_grid_line(*lines, {all.left, y}, {all.right, y}, y, content_height, left_column);
  }
  return lines;
}

ref<display_object> safe_frame(context& game) {
  // The fill is fully transparent, which leaves just the blue stroke over the screen.
  const auto frame = game.platform.stage().add_rectangle({content_width, content_height},
                                                         {0, 0, 0, 0}, content_centre);
  frame->stroke = {0, 0, 1};
  frame->stroke_width = 1;
  return frame;
}

ref<display_object> screenshotButton(context& game, screenshot_mode mode) {
  const bounds& all = game.edges();
  const auto strip = game.platform.stage().add_rectangle({all.width(), 50}, white,
                                                         {content_centre.x, all.top + 25});
  strip->alpha = 0.01;
  // The count lives in the handler, so each new button numbers its pictures from 1 again.
  strip->on_touch([&game, mode, taken = 0](const touch_event& touch) mutable {
    if (touch.phase == touch_phase::began) take_screenshot(game.platform, mode, ++taken);
    return true;
  });
  return strip;
}

ref<display_object> create_polygon(context& game, polygon_options options) {
  // Taken out before the handler copies the options, so that the copy does not hold on to the
  // parent.
  const ref<group> parent = std::exchange(options.group, nullptr);
  const auto drawn = draw_outline(parent ? *parent : game.platform.stage(), {});
  drawn->stroke = options.color;

  const auto sheet = add_full_screen_rectangle(game.platform.stage(), white);
  sheet->visible = false;
  // Lets the sheet take taps anywhere on the screen although it is invisible and covers nothing
  // from view.
  sheet->hit_testable = true;
  // The caller gets only the sheet, so destroying that must remove the drawn line as well.
  sheet->when_destroyed([drawn] { drawn->destroy(); });
  sheet->on_touch(*drawn, [&game, drawn, options](const touch_event& touch) {
    // A corner is added when the finger lifts, so a drag gives a single corner at its end.
    if (touch.phase != touch_phase::ended) return true;
    // Converts from screen to the line's own coordinates, which differ once its parent is moved or
    // scaled.
    drawn->points.push_back(drawn->content_to_local(touch.position));
    const nlohmann::json flat = polygon2outline(drawn->points);
    if (options.terminal) game.utils.print_r(flat);
    if (options.filename) game.utils.saveTable(flat, *options.filename + ".json");
    return true;
  });
  return sheet;
}

}  // namespace zumbelo
