#pragma once

#include "platform/time/scope.hpp"

namespace zumbelo {

class car;
struct system_event;

/// Sees to it that what the child paints reaches the disk. Paint that could not be saved stays on
/// the car, and is tried again.
class paint_keeper : private scope {
 public:
  explicit paint_keeper(car& painted);

  void note_paint() { unsaved_paint_ = true; }

  /// Saving takes a moment, so it waits until the child has kept still for a while.
  void restart_autosave();
  /// Until the finger lifts, wherever it does.
  void hold_autosave() { autosave_.cancel(); }
  void resume_autosave();

  void save_unsaved();
  /// Gives the car its plain tint back, and forgets the painting and any pending save of it.
  void wipe();
  /// Does nothing more; for when the car goes.
  void stop() { close(); }

 private:
  void save();
  void on_system(const system_event& event);

  car& car_;
  bool unsaved_paint_ = false;
  slot autosave_;
};

}  // namespace zumbelo
