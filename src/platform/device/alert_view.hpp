#pragma once

#include <vector>

#include "platform/device/alerts.hpp"
#include "platform/display/figures.hpp"
#include "platform/display/group.hpp"

namespace zumbelo {

/// An alert on the screen. It takes every touch; `alerts` takes the keys.
class alert_view final : public group {
 public:
  alert_view(runtime& platform, const alert& content, alert_listener listener);

  /// On the screen; `button` counts from 1.
  point button_centre(int button) const { return buttons_.at(button - 1)->local_to_content(); }

 private:
  double add_paragraph(const std::string& words, const std::string& font, double size, double top);
  void add_buttons(const std::vector<std::string>& labels, double top);
  void press(int button, const touch_event& touch);

  alert_listener listener_;
  ref<group> panel_;
  std::vector<ref<rectangle>> buttons_;
};

}  // namespace zumbelo
