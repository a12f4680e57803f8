#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace zumbelo {

class toggle;

/// One face of a toggle: the picture at `size`, else the text, else the picture at its own size.
struct toggle_view {
  std::string image;
  std::optional<extent> size;
  std::optional<std::string> text;
  /// White for the on face when absent, and the on face's for the off face.
  std::optional<color> text_color;
};

struct toggle_params {
  bool state = true;
  toggle_view on;
  toggle_view off;
  std::string font = system_font;
  double textSize = 16;
  /// The anchor of both faces.
  point referencePoint{0.5, 0.5};
  std::function<void(toggle&)> callback;
};

/// A switch of two pictures or two texts, which flips as soon as it is touched.
class toggle : public group {
 public:
  toggle(runtime& owner_platform, toggle_params params);

  bool state() const { return on_->visible; }
  void setState(bool on, bool notify = false);

 private:
  ref<display_object> add_view(const toggle_view& view, const toggle_params& params);
  ref<group> add_text_touch_area();

  ref<display_object> on_;
  ref<display_object> off_;
  std::function<void(toggle&)> callback_;
};

}  // namespace zumbelo
