/*
 * Builds the strip in the constructor, with a height that follows from the number of lines, and
 * fades it in. The close button and the optional timer both lead to `fade_out`, which destroys the
 * object when the fade ends. The caller's callbacks tell it what to do when shown or tapped, and
 * when to leave the front to another screen.
 */
#include "services/notice/notice_banner.hpp"

#include "core/context.hpp"
#include "platform/display/display.hpp"

namespace zumbelo {
namespace {

constexpr double font_size = 10;
constexpr double line_step = 13;
constexpr double side_margins = 30;
constexpr milliseconds fade_time = 50ms;

/// Unlike `split`, this keeps every empty piece.
std::vector<std::string> my_split(std::string_view text, std::string_view separator) {
  // With "-" as the separator, "a--b" gives "a", an empty piece and "b", so a blank line keeps its
  // height. An empty text gives one empty piece, never an empty list.
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

double top_inset(const context& game) {
  const screen_orientation orientation = game.tarvik_settings.orientation;
  return orientation == screen_orientation::landscape ? 0 : game.utils.get_safe_offset(orientation);
}

}  // namespace

notice_banner::notice_banner(context& owner, const notice_params& params,
                             notice_callbacks callbacks)
    : base_object(owner) {
  const std::vector<std::string> lines = my_split(params.text, "\\n");
  // Three lines make 3 * 13 + 10 = 49. The position below is the strip's centre, so half the
  // height is added to its top edge.
  const extent size{game.edges().width(), static_cast<double>(lines.size()) * line_step + 10};
  const double top = game.edges().top + params.y_offset + top_inset(game);
  set_position({content_centre.x, top + size.height / 2});
  add_background(size, std::move(callbacks.on_tap));
  add_close_button(size);
  add_lines(lines, size);

  each_frame([this, gives_way = std::move(callbacks.gives_way)] {
    if (!gives_way()) to_front();
  });
  alpha = 0;
  transition = tween_to({.time = fade_time,
                         .alpha = 1,
                         .ease = easing::in_sine,
                         .on_complete = std::move(callbacks.on_shown)});
  // The time runs from construction and so includes the 50 ms of the fade in.
  if (params.close_time > 0ms) timer = after(params.close_time, [this] { fade_out(); });
}

void notice_banner::add_background(extent size, std::function<void()> on_tap) {
  add_rectangle(size, rgb(0, 0, 0, 0.6))
      ->on_touch([this, on_tap = std::move(on_tap)](const touch_event& event) {
        // Only the close button sets `clicked_`. The strip can thus be tapped again and again, but
        // no longer once it has been closed by hand.
        if (event.phase == touch_phase::ended && !clicked_) on_tap();
        return true;
      });
}

void notice_banner::add_close_button(extent size) {
  // Measured from the strip's centre. The image is 25 high, so a centre 13 below the top edge
  // leaves a gap of 0.5.
  const point at{size.width / 2 - 13 - game.utils.get_safe_offset(), 13 - size.height / 2};
  add_image("images/gdpr_notice/cancel.png", {25, 25}, at)
      ->on_touch([this](const touch_event& event) {
        if (event.phase == touch_phase::began && !std::exchange(clicked_, true)) fade_out();
        return true;
      });
}

void notice_banner::add_lines(const std::vector<std::string>& lines, extent size) {
  // One line makes a strip 23 high, a block of 13 and a line at 0. Two lines make 36 and a block
  // of 10, with lines at -8 and 5.
  const double block_height = font_size + std::max(0.0, 26 - size.height);
  double line_y = block_height / 2 - static_cast<double>(lines.size()) / 2 * line_step;
  const auto block = add_group();
  for (const std::string& line : lines) {
    block->add_text(line, system_font_bold, font_size, {0, line_y});
    line_y += line_step;
  }

  const double room = size.width - side_margins;
  if (const double widest = block->width(); widest > room) {
    // One factor for all lines keeps their letters the same size: with room for 290 and a widest
    // line of 400 it is 0.725. Scaling the lines and not the group leaves their spacing alone.
    for (const auto& line : block->children()) line->set_scale(room / widest);
  }
}

void notice_banner::fade_out() {
  // Otherwise a strip closed by hand could have a second fade started by its timer.
  timer.cancel();
  transition =
      tween_to({.time = fade_time, .alpha = 0, .ease = easing::out_sine, .on_complete = [this] {
                  destroy();
                }});
}

}  // namespace zumbelo
