#pragma once

#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Lies over the unlock popup when the coins are short, and points to the map to earn more.
class out_of_coins_popup : public framed_popup {
 public:
  out_of_coins_popup(game_interface& owner, int price);

 private:
  void on_close() override;
};

}  // namespace zumbelo
