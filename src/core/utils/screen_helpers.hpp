#pragma once

#include <string_view>

#include "core/settings/settings.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {

struct context;
class display_object;
class rectangle;

/// Which set of pictures the screen calls for.
struct art_size {
  /// "-hd" or empty.
  std::string suffix;
  /// Content units per pixel of such a picture.
  double factor;
  /// Screen pixels per content unit.
  double scale;
};

/// The size of the art, the insets that keep clear of a notch, and the signs of being busy.
class screen_helpers {
 public:
  explicit screen_helpers(context& game) : game_(game) {}

  art_size getSuffix() const;

  /// How far to stay from the side edges (portrait: from the top and bottom).
  double get_safe_offset(screen_orientation orientation = screen_orientation::landscape) const;
  double get_safe_width() const;
  double get_safe_origin() const;
  double get_left_safe_offset() const;
  double get_right_safe_offset() const;

  /// A distance from the top edge, below any banner, or from the bottom edge, as a content y.
  double calcY(double y) const;
  double calcYBottom(double y) const;

  /// Shows or removes the text "Loading...", during which the back key does nothing.
  void show_loading(bool on);
  bool is_loading_shown() const { return loading_img_ != nullptr; }
  /// Shows or removes the device's activity indicator.
  void loading_screen(bool on);

 private:
  context& game_;
  ref<display_object> loading_img_;
};

/// A rectangle over the whole screen, margins included, for a parent that lies at the origin.
ref<rectangle> add_full_screen_rectangle(group& parent, color fill);

}  // namespace zumbelo
