#pragma once

#include "interface/game_interface.hpp"
#include "platform/controls/push_button.hpp"

namespace zumbelo {

/// The title art with the buttons to play, for the settings and for parents.
class title_screen : public game_object {
 public:
  explicit title_screen(game_context& owner);

  /// Makes the play button squash and stretch now and then.
  void button_game_bounce();

  ref<game_interface> interface;

 private:
  void on_destroy() override;

  void add_art(group& layer);
  void add_privacy_button(group& layer);
  void add_buttons(group& layer);
  void add_crosspromo(group& layer);
  void add_version();
  void play_on_touch(display_object& picture);

  void button_press(push_button& button, std::string_view name, std::function<void()> action);
  void press_play();
  void press_settings();

  ref<push_button> button_start_;
  ref<push_button> button_settings_;
  /// One press at a time.
  bool buttons_enabled_ = true;
  slot& button_glow_ = own_transition("button_glow");
};

}  // namespace zumbelo
