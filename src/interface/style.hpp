#pragma once

#include <string>
#include <string_view>

#include "platform/display/display.hpp"

// What the pictures, texts and movements of the interface have in common.

namespace zumbelo {

/// Too small to see, yet a scale that can be grown from.
inline constexpr double speck_scale = 0.0001;
inline constexpr milliseconds fade_time = 250ms;
inline constexpr extent button_size{41, 43};

namespace font_size {
inline constexpr double title = 22.5;
inline constexpr double counter = 20;
inline constexpr double offer = 17.5;
inline constexpr double small_print = 12.5;
}  // namespace font_size

enum class text_style { plain, title, normal, level, store, store_bg };

struct label_layout {
  point at;
  text_style style = text_style::normal;
  double size = font_size::title;
  std::optional<double> max_width;
  /// `at` is the text's left end and not its centre.
  bool left_aligned = false;
};

/// The file of one of the interface's pictures: `ui_picture("coin")`.
std::string ui_picture(std::string_view name);
ref<image> add_ui_image(group& parent, std::string_view name, extent size, point at = {});

void set_text_color(text& label, text_style style);
/// Scales a text down, never up, to a width.
void fit_text(text& label, double max_width);
ref<text> add_label(group& parent, std::string content, const label_layout& options);

/// Greys, or colours again, every picture and text that an object holds.
void set_greyed(display_object& object, bool greyed);

/// The interface's one way of fading in or out.
tween fade(bool in);

/// Tweens to the values of `to` and back within its time, without end.
handle swing(display_object& object, tween to);

/// The squash that answers a press.
void press_bounce(display_object& object, std::function<void()> then);

}  // namespace zumbelo
