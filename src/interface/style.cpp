/*
 * Holds the shared look of the interface: picture paths, text colours and sizes, greying, and the
 * common tweens. `add_label` combines the text helpers, while the rest stand alone and change the
 * object they are given.
 */
#include "interface/style.hpp"

#include <fmt/core.h>

#include "core/effects/bounce.hpp"

namespace zumbelo {
namespace {

constexpr const char* font = "playtime";

constexpr color color_of(text_style style) {
  switch (style) {
    case text_style::title:
      return rgb(150, 0, 200);
    case text_style::normal:
      return rgb(60, 0, 160);
    case text_style::level:
      return rgb(255, 221, 0);
    case text_style::store:
      return rgb(155, 46, 0);
    case text_style::store_bg:
      return rgb(255, 255, 0, 0.5);
    case text_style::plain:
      break;
  }
  // Reached by `plain`. The switch has no default, so compilers can warn when a new style is not
  // handled.
  return white;
}

}  // namespace

std::string ui_picture(std::string_view name) {
  return fmt::format("images/ui/{}.png", name);
}

ref<image> add_ui_image(group& parent, std::string_view name, extent size, point at) {
  return parent.add_image(ui_picture(name), size, at);
}

void set_text_color(text& label, text_style style) {
  label.fill = color_of(style);
  // Normal blending is set explicitly, so that a label restyled from `store_bg` loses its additive
  // blend.
  label.blend = style == text_style::store_bg ? blend_mode::add : blend_mode::normal;
}

void fit_text(text& label, double max_width) {
  // A label 140 wide with a limit of 70 gets scale 0.5; one of 70 or less is left alone.
  if (label.width() > max_width) label.set_scale(max_width / label.width());
}

ref<text> add_label(group& parent, std::string content, const label_layout& options) {
  auto label = parent.add_text(std::move(content), font, options.size, options.at);
  set_text_color(*label, options.style);
  if (options.max_width) fit_text(*label, *options.max_width);
  if (options.left_aligned) label->anchor_x = 0;
  return label;
}

void set_greyed(display_object& object, bool greyed) {
  if (const group* holder = object.as_group()) {
    for (const auto& child : holder->children()) set_greyed(*child, greyed);
  } else if (auto* const filled = dynamic_cast<shape*>(&object)) {
    // Clearing first serves both directions, and it also drops an effect that something else had
    // set.
    filled->effect.reset();
    if (greyed) filled->effect = fill_effect{grayscale_effect};
  }
}

tween fade(bool in) {
  return {.time = fade_time, .alpha = in ? 1 : 0, .ease = in ? easing::in_sine : easing::out_sine};
}

handle swing(display_object& object, tween to) {
  // Replaces whatever easing and iteration count the caller put in `to`.
  to.ease = easing::continuous_loop;
  to.iterations = forever;
  return object.tween_to(std::move(to));
}

// Five steps, 325 ms in all, ending at scale 1; `then` is handed on as the bounce's callback.
void press_bounce(display_object& object, std::function<void()> then) {
  bounce(object, {.name = "transition",
                  .times = {75ms, 75ms, 75ms, 50ms, 50ms},
                  .scales = {1.1, 0.9, 1.05, 0.95, 1},
                  .callback = std::move(then)});
}

}  // namespace zumbelo
