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

  /// Paint is saved at the latest three seconds after it was made, however long the child goes on.
  void note_paint();

  /// Saving takes a moment, so it waits until the child has kept still for a while, unless paint
  /// has waited too long already.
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
  /// Since the oldest paint that is not on the disk; no finger holds it.
  slot deadline_;
};

}  // namespace zumbelo
