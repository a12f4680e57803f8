#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// What a rewarded video under a popup earns.
enum class video_offer { double_coins, continue_race };

struct placed_number {
  point at;
  int number = 0;
};

/// The parts of a framed popup, placed from its centre.
struct popup_options {
  std::string title;
  /// A number beside a heap of coins.
  std::optional<placed_number> coins;
  /// Shown only when a video is ready.
  std::optional<video_offer> watch_video;
  /// A number beside one coin.
  std::optional<placed_number> coin_amount;
  std::optional<placed_number> score;
  std::optional<placed_number> highscore;
};

/// A popup in the standard box, with a title and a close button.
class framed_popup : public popup {
 protected:
  using popup::popup;

  /// Builds the box and opens it.
  void new_popup_frame(const popup_options& options, sound_id sound = sound_id::show_popup);

  /// A button that leaves for the world map, after `on_map`.
  ref<ui_button> add_map_button(point at);
  virtual void on_map() {}
  /// A button that starts the race anew.
  void add_repeat_button(point at);

  /// The child has touched the video strip; the video is on until its reward or `on_video_over`.
  virtual void on_video_asked() {}
  /// The video ended without its reward, or never began.
  virtual void on_video_over() {}

  /// The number beside the coins.
  ref<text> coin_amount;
  /// The strip that offers a video; empty when there is none to offer.
  ref<group> watch_video;

 private:
  void add_amount(const placed_number& amount, std::string_view picture, extent picture_size,
                  double picture_x, double number_x);
  void add_small_print(std::string_view caption, const placed_number& amount);
  void offer_video(video_offer offer);
  void watch(const char* hook_name);

  bool watching_ = false;
};

}  // namespace zumbelo
