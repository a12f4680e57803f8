#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// Greets a new island, and starts its first level at a touch.
class island_unlocked_popup : public popup {
 public:
  island_unlocked_popup(game_interface& owner, int island);

 private:
  void set_off();

  int island_;
  ref<group> world_;
};

}  // namespace zumbelo
