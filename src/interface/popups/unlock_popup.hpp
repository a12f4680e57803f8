#pragma once

#include "interface/popups/framed_popup.hpp"

namespace zumbelo {

/// Shows a locked item and sells it for coins.
class unlock_popup : public framed_popup {
 public:
  unlock_popup(game_interface& owner, unlock_request request);

 private:
  int& listed_price() const;
  bool is_affordable() const;
  bool sparkle_if_affordable();
  void buy();

  unlock_request request_;
};

}  // namespace zumbelo
