/*
 * Turns touches and keys into one pedal state, and passes it on to the panel, the car's face and
 * the sounds. Each half of the screen counts its own fingers; the latest press decides the state,
 * and when a half loses its last finger after_release() falls back to the other half if that is
 * still held. Keys are sent through the same touch handlers as a finger with an id of its own.
 */
#include "race/pedals.hpp"

#include "platform/display/figures.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

/// Between the two halves, where a touch means neither.
constexpr double middle_strip = 30;
constexpr int keyboard_finger = -1;

}  // namespace

pedals::pedals(race_base& race)
    : race_(race),
      gas_(add_half(pedal::forward, 1)),
      brake_(add_half(pedal::backward, -1)),
      panel_(race.add_item<pedal_panel>("pedals_ui", *race.layer.interface)) {
  panel_->set_position({content_centre.x, race_.app.edges().bottom - 37});
  panel_->jump->on_touch(race_, [this](const touch_event& event) {
    if (event.phase == touch_phase::began) try_to_jump();
    return true;
  });
  for (half* each : {&gas_, &brake_}) {
    each->area->on_touch(race_, [this, each](const touch_event& event) {
      pedal_touch(*each, event);
      return true;
    });
  }
  race_.listen<keyboard_controll>([this](const keyboard_controll& key) { on_key(key); });
}

// With a screen 480 wide, each half is (480 - 30) / 2 = 225 wide and centred 127.5 from the
// middle, so it reaches from 15 to 240 on its side.
pedals::half pedals::add_half(pedal name, double direction) {
  const bounds& edges = race_.app.edges();
  const double width = (edges.width() - middle_strip) / 2;
  const auto area = race_.layer.interface->add_rectangle(
      {width, edges.height()}, white,
      content_centre + point{direction * (width + middle_strip) / 2, 0});
  area->visible = false;
  area->hit_testable = true;
  return {name, area};
}

void pedals::pedal_touch(half& touched, const touch_event& event) {
  if (event.phase == touch_phase::began && !race_.race_stopped && !race_.is_paused()) {
    race_.platform.input().set_focus(*touched.area, event.id);
    touched.fingers.insert(event.id);
    // Only a new touch is refused while the race is stopped or paused; a release is still handled
    // below. erase() tells whether the finger was counted, so lifting one that release_all() has
    // already forgotten does nothing.
    press(touched.name);
  } else if (event.is_release() && touched.fingers.erase(event.id) > 0 && touched.fingers.empty()) {
    after_release();
  }
}

void pedals::press(pedal pressed) {
  state_ = pressed;
  panel_->set_state(pressed);
  if (pressed == pedal::forward) {
    race_.gas_started = true;
    race_.car->exhaust.puff();
    return;
  }
  if (race_.motor_speed() > 500 && race_.rig().is_on_floor == true && !brake_quiet_) {
    race_.app.sounds.play_sound(sound_id::moto_brake);
    brake_quiet_ = race_.after(3s, [] {});
  }
}

void pedals::after_release() {
  car_face& face = race_.car->face;
  panel_->set_state(pedal::non);
  if (!gas_.fingers.empty()) {
    state_ = pedal::forward;
    face.set_animation();
  } else if (!brake_.fingers.empty()) {
    state_ = pedal::backward;
    face.set_animation(race_.random().coin_toss() ? car_animation::break_1
                                                  : car_animation::break_2);
  } else {
    state_ = pedal::non;
    on_released();
  }
}

void pedals::release_all() {
  // With no pedal held, on_released must not be called. Otherwise both halves are emptied first,
  // so that after_release() finds neither held and reports the release once.
  if (state_ == pedal::non) return;
  for (half* each : {&gas_, &brake_}) {
    each->fingers.clear();
    race_.platform.input().release_focus(*each->area);
  }
  after_release();
}

void pedals::try_to_jump() {
  // With an empty tank the car may still jump while its motor turns faster than 100.
  const bool has_power =
      race_.interface->fuel_bar()->fill->scale_x > 0.01 || race_.motor_speed() > 100;
  if (race_.race_stopped || race_.is_paused() || !panel_->is_jump_ready() || !has_power) return;
  panel_->start_jump_delay();
  race_.rig().jump();
  race_.car->face.set_animation(race_.random().coin_toss() ? car_animation::jump_1
                                                           : car_animation::jump_2);
}

void pedals::on_key(const keyboard_controll& key) {
  if (key.button != "right" && key.button != "left" && key.button != "space") return;
  const bool is_down = key.phase == key_phase::down;
  // A held key can report "down" repeatedly; only the first is passed on, and any "up" clears the
  // memory for the next press.
  const bool is_repeat = is_down && key.button == last_key_down_;
  last_key_down_ = is_down ? key.button : "";
  if (is_repeat) return;

  display_object& target = key.button == "space"   ? *panel_->jump
                           : key.button == "right" ? *gas_.area
                                                   : *brake_.area;
  target.dispatch_touch(
      {.phase = is_down ? touch_phase::began : touch_phase::ended, .id = keyboard_finger});
}

}  // namespace zumbelo
