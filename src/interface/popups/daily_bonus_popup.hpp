#pragma once

#include "interface/popups/popup.hpp"

namespace zumbelo {

/// Pays the reward of the day of the streak, once, whichever way it is closed.
class daily_bonus_popup : public popup {
 public:
  explicit daily_bonus_popup(game_interface& owner);

 private:
  void on_close() override;

  void add_day(int day);
  void collect(point touched);

  int today_;
};

}  // namespace zumbelo
