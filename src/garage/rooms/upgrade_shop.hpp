#pragma once

#include "garage/padlock.hpp"
#include "garage/room.hpp"
#include "garage/rooms/upgrade_stand.hpp"

namespace zumbelo {

/// A room with four upgrades on its desk, of which the car carries one.
class upgrade_shop : public room {
 protected:
  using room::room;

  void show_fitted(int fitted_id) {
    for (int id = 1; id <= stands.size(); ++id) stands[id]->glow(id == fitted_id);
  }

  /// The shop makes one noise at a time.
  void replace_sound(sound_id id) {
    noise_.fade_out(100ms);
    noise_ = app.sounds.play_sound(id);
  }

  by_id<ref<upgrade_stand>, upgrade_count> stands;

 private:
  channel noise_;
};

}  // namespace zumbelo
