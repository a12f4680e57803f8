#pragma once

#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Switches the music and the reminders.
class settings_popup : public framed_popup {
 public:
  explicit settings_popup(game_interface& owner);

 private:
  void add_caption(const char* caption, double caption_y);
  void add_switch(double switch_y, bool on, const std::function<void(bool)>& on_change);
  void switch_notifications(bool on);
};

}  // namespace zumbelo
