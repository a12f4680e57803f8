#pragma once

#include "interface/popups/countdown_clock.hpp"
#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Offers a second chance, for coins or a video, while a clock runs.
class continue_popup : public framed_popup {
 public:
  continue_popup(game_interface& owner, int coins);

  void rewarded_video_callback() override;

 private:
  void on_close() override;
  void on_video_asked() override { clock_->pause(true); }
  void on_video_over() override { clock_->pause(false); }

  bool is_affordable() const;
  void buy();
  void continue_race();
  void time_out();

  int coins_;
  ref<countdown_clock> clock_;
};

}  // namespace zumbelo
