/*
 * Lays out a question box from top to bottom and reports which button was pressed. The constructor
 * passes a running `top` through the title, the message and the buttons, and sizes the paper
 * behind them last. Touches on a button go to `press`, which colours its face and calls the
 * listener. The view does not remove itself: the listener that `alerts` hands in closes the
 * question, and that destroys the view.
 */
#include "platform/device/alert_view.hpp"

#include <algorithm>

#include "platform/display/screen.hpp"
#include "platform/display/text.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

constexpr double panel_width = 290;
constexpr double margin = 16;
constexpr double inner_width = panel_width - 2 * margin;
constexpr double gap = 10;
constexpr double button_height = 36;

constexpr color dimmer{0, 0, 0, 0.55};
constexpr color paper = rgb(252, 250, 245);
constexpr color ink = rgb(45, 50, 66);
constexpr color button_up = rgb(44, 124, 214);
constexpr color button_down = rgb(28, 88, 160);

}  // namespace

alert_view::alert_view(runtime& owner_platform, const alert& content, alert_listener listener)
    : group(owner_platform), listener_(std::move(listener)) {
  set_position(content_centre);
  add_rectangle(platform.screen().actual().size(), dimmer)->swallow_touches();

  panel_ = add_group();
  // Made without a size, since its height is known only once the wrapped words are measured.
  const auto sheet = panel_->add_rectangle({}, paper);
  double top = add_paragraph(content.title, system_font_bold, 17, margin);
  top = add_paragraph(content.message, system_font, 13, top) + gap / 2;
  add_buttons(content.buttons, top);

  sheet->size = {panel_width, top + button_height + margin};
  sheet->corner_radius = 14;
  sheet->anchor_y = 0;
  // Shrinks a box that is too tall for the screen, but never enlarges a small one. The scale must
  // be set before `y`, which uses it: with the sheet's top at the panel's origin, a height of 200
  // at full scale gives -100 and so centres the box.
  panel_->set_scale(std::min(1.0, (content_height - 2 * margin) / sheet->size.height));
  panel_->y = -sheet->size.height * panel_->scale_y / 2;
}

double alert_view::add_paragraph(const std::string& words, const std::string& font, double size,
                                 double top) {
  // An absent paragraph takes up no gap either.
  if (words.empty()) return top;
  const auto lines = panel_->add_text(words, font, size, {0, top});
  lines->set_wrap_width(inner_width);
  lines->set_align(text_align::center);
  lines->anchor_y = 0;
  lines->fill = ink;
  return top + lines->height() + gap;
}

void alert_view::add_buttons(const std::vector<std::string>& labels, double top) {
  const int count = static_cast<int>(labels.size());
  // One gap more than the row has is added, since each pitch includes one. Two buttons get a pitch
  // of (258 + 10) / 2 = 134, faces 124 wide and centres at -67 and 67, which fills the inner width
  // exactly.
  const double pitch = (inner_width + gap) / count;
  for (int button = 1; button <= count; ++button) {
    const point centre{(button - (count + 1) / 2.0) * pitch, top + button_height / 2};
    const auto face = panel_->add_rectangle({pitch - gap, button_height}, button_up, centre);
    face->corner_radius = 9;
    face->on_touch([this, button](const touch_event& touch) {
      press(button, touch);
      return true;
    });
    buttons_.push_back(face);

    const auto label = panel_->add_text(labels[button - 1], system_font_bold, 13, centre);
    // The lower bound of 1 keeps an empty label from dividing by zero.
    label->set_scale(std::min(1.0, (face->size.width - gap) / std::max(label->width(), 1.0)));
  }
}

void alert_view::press(int button, const touch_event& touch) {
  rectangle& face = *buttons_.at(button - 1);
  // Focus is taken only where a touch begins, so a finger that slides in from elsewhere presses
  // nothing.
  if (touch.phase == touch_phase::began) platform.input().set_focus(face, touch.id);
  const bool held =
      platform.input().has_focus(face, touch.id) && face.content_bounds().contains(touch.position);
  face.fill = held && !touch.is_release() ? button_down : button_up;
  // Comes last because the listener may destroy this view.
  if (held && touch.phase == touch_phase::ended) listener_(button);
}

}  // namespace zumbelo
