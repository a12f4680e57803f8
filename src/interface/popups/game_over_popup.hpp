#pragma once

#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Ends a race that was lost.
class game_over_popup : public framed_popup {
 public:
  game_over_popup(game_interface& owner, int coins);

 private:
  void on_close() override;
  void on_map() override;
};

}  // namespace zumbelo
