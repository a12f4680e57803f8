#pragma once

#include <functional>

#include "interface/button_kind.hpp"
#include "platform/controls/push_button.hpp"

namespace zumbelo {

class game_interface;
class popup;

struct button_params {
  button_kind name;
  point at;
  double scale = 1;
  std::function<void()> action;
  /// Runs as a press is accepted, and answers whether it clicks. Without it the button clicks
  /// unless it opens a popup, whose own sound is heard instead.
  std::function<bool()> on_press;
};

/// A button of the top bar or of a popup. It acts only while nothing lies over what it belongs to.
class ui_button : public push_button {
 public:
  /// `owner` is null in the top bar.
  ui_button(game_interface& ui, const popup* owner, button_params params);

  /// As a finger does: clicks, bounces and then acts.
  void press();
  /// Acts at once.
  void press_silently();

  /// The lit face of the play and forward buttons, at alpha 0 until it is pulsed; else null.
  ref<image> glow;

 private:
  bool is_in_front() const;
  bool accept_press();
  bool clicks() const;

  game_interface& ui_;
  const popup* owner_;
  button_params params_;
  slot pressed_;
};

}  // namespace zumbelo
