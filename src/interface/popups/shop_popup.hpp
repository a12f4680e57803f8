#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// The panel where a video earns free coins. Its end raises `shop_close`.
class shop_popup : public popup {
 public:
  explicit shop_popup(game_interface& owner);

  void rewarded_video_callback() override;

 private:
  void on_destroy() override;

  void add_background();
  void add_video_box();
  void set_video_increase(int coins);
  void press_video_box();
  void update_video_button_state();

  /// What the next video pays.
  int video_increase_ = 0;
  bool video_ready_ = false;
  bool box_bouncing_ = false;
  ref<group> box_;
  ref<group> amount_line_;
  ref<text> amount_;
  ref<image> amount_icon_;
};

}  // namespace zumbelo
