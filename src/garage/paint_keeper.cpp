#include "garage/paint_keeper.hpp"

#include "car/car.hpp"
#include "garage/garage_log.hpp"
#include "platform/input/touch_event.hpp"
#include "platform/runtime.hpp"

namespace zumbelo {
namespace {

constexpr milliseconds autosave_delay = 3s;

}  // namespace

paint_keeper::paint_keeper(car& painted) : scope(painted.platform), car_(painted) {
  car_.paint.reset_snapshot();
  listen<system_event>([this](const system_event& event) { on_system(event); });
  // A finger lifted over a button, or taken by a popup, never reaches the room that held the save.
  listen<finger_lifted_event>([this](const finger_lifted_event&) { resume_autosave(); });
  listen<paint_lost_event>([this](const paint_lost_event& lost) {
    if (lost.car_id != car_.id) return;
    unsaved_paint_ = true;
    restart_autosave();
  });
}

void paint_keeper::note_paint() {
  unsaved_paint_ = true;
  if (deadline_) return;
  // In place of the save after the stroke, which would find nothing new.
  deadline_ = after(autosave_delay, [this] {
    autosave_.cancel();
    save();
  });
}

void paint_keeper::restart_autosave() {
  autosave_ = after(autosave_delay, [this] { save(); });
}

void paint_keeper::resume_autosave() {
  if (unsaved_paint_ && !autosave_) restart_autosave();
}

void paint_keeper::save_unsaved() {
  if (unsaved_paint_) save();
}

void paint_keeper::wipe() {
  hold_autosave();
  deadline_.cancel();
  unsaved_paint_ = false;
  car_.record().disable_snapshot = true;
  car_.paint.reset_snapshot();
}

void paint_keeper::save() {
  if (car_.paint.save_snapshot()) {
    unsaved_paint_ = false;
    deadline_.cancel();
  } else if (unsaved_paint_) {
    garage_log(car_.game, "could not save the paint of car {}", car_.id);
    restart_autosave();
  }
}

void paint_keeper::on_system(const system_event& event) {
  if (event.type == system_event_type::suspend || event.type == system_event_type::exit) {
    hold_autosave();
    save_unsaved();
  } else if (event.type == system_event_type::resume && !unsaved_paint_) {
    // A device may drop the canvas while the game sleeps.
    car_.paint.reset_snapshot();
  }
}

}  // namespace zumbelo
