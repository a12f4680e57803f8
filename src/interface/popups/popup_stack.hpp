#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// The open popups, as its children in the order of opening, and the dimmer behind them. It hands
/// the reward of a video to whichever popup is on top when the video ends.
class popup_stack : public group {
 public:
  popup_stack(game_context& game, ref<group> dimmer_layer);

  bool is_empty() const { return children().empty(); }
  /// Null while there is none.
  popup* top() const;
  popup* bottom() const;

  /// Gives the back key to the top popup; false without one.
  bool go_back() const;

  void show_dimmer(bool show);
  /// Destroys a popup that has faded away. The last one takes the dimmer with it.
  void remove(popup& closed);

 private:
  game_context& game_;
  ref<group> dimmer_;
  slot dimming_;
};

}  // namespace zumbelo
