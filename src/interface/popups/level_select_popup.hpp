#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// Shows an island's levels and starts a race on one that is open.
class level_select_popup : public popup {
 public:
  level_select_popup(game_interface& owner, int island);

 private:
  void add_level(int island, int level);
};

}  // namespace zumbelo
