#pragma once

#include "interface/game_interface.hpp"
#include "interface/style.hpp"
#include "interface/ui_button.hpp"

namespace zumbelo {

inline constexpr double close_button_scale = 0.6;

/// One dialog of the interface, at the centre of the screen. It opens in its constructor.
class popup : public game_object {
 public:
  /// Fades away and is destroyed. Later calls do nothing.
  void close_popup(bool silent = false);

  /// It is the top popup and has not started to close.
  bool is_in_front() const;

  /// The back key; presses the close button.
  virtual void go_back();
  /// A rewarded video has been watched to its end while this popup was on top.
  virtual void rewarded_video_callback() {}

 protected:
  explicit popup(game_interface& owner);

  /// Dims the scene and bounces in.
  void open_popup(sound_id sound = sound_id::show_popup);
  /// Opens with a tween in place of the bounce, and without dimming.
  void open_with(tween arrival);

  /// Runs after the close button has started the close.
  virtual void on_close() {}

  ref<ui_button> new_button(button_params params);
  void add_close_button(point at, double scale = close_button_scale);
  void add_title(std::string title, double title_y, double max_width);
  /// The background, close button and title of the popups about an island.
  void add_wide_board(std::string title, double max_title_width);

  /// Calls back at the first touch anywhere, and swallows all of them.
  void add_touch_area(std::function<void(point)> on_first_touch);
  /// For popups that answer one touch only: true the first time.
  bool take_click() { return !std::exchange(clicked_, true); }

  /// Showers the child with coins, and saves them.
  void pay_reward(int coins);

  game_interface& ui;
  ref<ui_button> button_close;
  /// It has started to close.
  bool disabled = false;

 private:
  bool clicked_ = false;
};

}  // namespace zumbelo
