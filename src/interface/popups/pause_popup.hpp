#pragma once

#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Holds a race: leave for the map, start again or play on.
class pause_popup : public framed_popup {
 public:
  explicit pause_popup(game_interface& owner);

 private:
  void on_close() override { ui.pause_callback(); }
};

}  // namespace zumbelo
