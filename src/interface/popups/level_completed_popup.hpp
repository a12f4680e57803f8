#pragma once

#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Ends a race that was won: writes the progress, lets off rockets and offers to double the coins.
class level_completed_popup : public framed_popup {
 public:
  level_completed_popup(game_interface& owner, int coins);

  void rewarded_video_callback() override;

 private:
  void on_close() override { move_on(); }
  void on_destroy() override;

  void record_progress();
  void launch_rockets();
  void show_buttons();
  void move_on();

  int coins_;
  bool doubled_ = false;
  ref<ui_button> button_forward_;
  slot& fireworks_ = own_timer("fireworks");
  slot& buttons_shown_ = own_timer("show_buttons");
};

}  // namespace zumbelo
