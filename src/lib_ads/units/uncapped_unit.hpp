#pragma once

#include "lib_ads/units/unit_player.hpp"

namespace zumbelo {

/// A unit that stays with one hook for as long as it fills: banners and panels.
class uncapped_unit : public unit_player {
 public:
  using unit_player::unit_player;

 protected:
  /// Loads the current hook again, or with `next` the first one after it that will do.
  void load(bool next);
  /// The pass has come back to its start without an ad.
  virtual void on_pass_failed() {}

  /// Calls the function of every hook's adapter.
  void tell_adapters(void (provider_lib::*function)(const hook&));

 private:
  bool step() final;
  bool load_if_usable();
};

}  // namespace zumbelo
