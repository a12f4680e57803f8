/*
 * Builds a column of pressable buttons from top to bottom. `next_` holds the place of the coming
 * button: `button` moves it down by a row, and `gap` adds space on top of that.
 */
#include "lib_ads/debug/debug_column.hpp"

#include "platform/display/figures.hpp"
#include "platform/display/text.hpp"
#include "services/on_press.hpp"

namespace zumbelo {
namespace {

constexpr extent button_size{150, 30};
// Less than the button height of 30, so neighbouring press areas share 5. With the first centre at
// 15, the second lies at 40.
constexpr double row_height = 25;
constexpr bool always = true;

}  // namespace

debug_column::debug_column(runtime& owner_platform, column_layout layout)
    : group(owner_platform), next_(layout.first), gap_(layout.gap) {}

ref<text> debug_column::button(std::string label, std::function<void()> action) {
  const auto made = add_group(next_);
  next_.y += row_height;
  // The rows overlap, so the face is drawn within the button's margin.
  const auto area = made->add_rectangle(button_size);
  // Not drawn, but it still takes presses over the full button size.
  area->visible = false;
  area->hit_testable = true;
  const auto face =
      made->add_rectangle({button_size.width - 4, row_height - 2}, rgb(214, 215, 215));
  face->corner_radius = 2;
  face->stroke = rgb(140, 140, 140);
  face->stroke_width = 0.5;
  auto caption = made->add_text(std::move(label), system_font, 12);
  caption->fill = black;
  on_press(*made, always, std::move(action));
  return caption;
}

void debug_column::switch_button(std::string label, std::function<std::string()> action) {
  // The action needs the label that `button` returns only afterwards, so it shares a holder that
  // is filled once the button exists.
  const auto caption = std::make_shared<ref<text>>();
  *caption = button(std::move(label),
                    [caption, action = std::move(action)] { (*caption)->set_content(action()); });
}

}  // namespace zumbelo
