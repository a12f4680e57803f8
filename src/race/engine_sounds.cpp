/*
 * Turns the state of the car into sounds, acting when the gas is pressed or released. Pressing it
 * starts a chain of clips in which a timer launches each next gear; releasing it breaks the chain
 * and plays the rev clip. Both share acc_channel_, so one replaces the other.
 */
#include "race/engine_sounds.hpp"

#include <algorithm>

namespace zumbelo {
namespace {

constexpr int top_gear = 3;
constexpr double speed_per_gear = 1025;
constexpr milliseconds clip_overlap = 40ms;

/// A sound that is fading away is nobody's business any more.
void fade_and_forget(channel& playing, milliseconds time) {
  // Emptying the member lets a later check, such as the one for water, start the sound afresh.
  std::exchange(playing, {}).fade_out(time);
}

}  // namespace

void engine_sounds::update(bool is_revving) {
  if (race_.finished) return stop_engine_sounds();
  if (!idle_loop_ && !race_.race_stopped) {
    idle_loop_ = race_.app.sounds.play_sound(voice().idle, {.loops = forever});
  }
  if (race_.motor_speed() > 100) play_water_sound();

  if (is_revving == is_accelerating_) return;
  if (!is_revving) return rev_down();
  const channel previous = acc_channel_;
  // Speed 2100 gives 2 + 1, gear 3; anything faster stays at 3.
  accelerate(std::min(top_gear, static_cast<int>(race_.motor_speed() / speed_per_gear) + 1));
  // The old clip stops only after the new one has begun, which avoids a gap.
  previous.stop();
}

// One clip leads into the next, and the last repeats for as long as the gas is held.
void engine_sounds::accelerate(int gear) {
  race_.debug_log("Playing acc sound {}", gear);
  const sound_id clip = voice().acc.at(static_cast<std::size_t>(gear) - 1);
  is_accelerating_ = true;
  acc_channel_ = race_.app.sounds.play_sound(clip);

  const milliseconds length = race_.app.sounds.duration(clip);
  // Without a positive delay, the clips would restart without pause.
  if (length <= clip_overlap) return;
  acc_sound_ = race_.after(length - clip_overlap,
                           [this, gear] { accelerate(std::min(top_gear, gear + 1)); });
}

void engine_sounds::rev_down() {
  race_.debug_log("Playing rev sound 1");
  // A timer left pending would start another clip after the gas is released.
  acc_sound_.cancel();
  is_accelerating_ = false;
  std::exchange(acc_channel_, race_.app.sounds.play_sound(voice().rev)).stop();
}

void engine_sounds::fade_when_slow() {
  const double speed = race_.motor_speed();
  if (speed > 0 && speed < 1000) fade_and_forget(acc_channel_, 500ms);
}

void engine_sounds::stop_engine_sounds() {
  if (is_accelerating_) {
    rev_down();
    fade_and_forget(acc_channel_, 1s);
  }
  fade_and_forget(idle_loop_, 1s);
}

void engine_sounds::play_water_sound() {
  if (race_.rig().water <= 0) return fade_and_forget(water_sound_, 1s);
  if (!water_sound_) water_sound_ = race_.app.sounds.play_sound(sound_id::water_drive);
}

const engine_voice& engine_sounds::voice() const {
  return engine_voice_of(race_.car->engine_id());
}

}  // namespace zumbelo
