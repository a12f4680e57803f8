#pragma once

#include "car/car_base.hpp"
#include "car/poses.hpp"

namespace zumbelo {

/// The eye, brow and mouth that make a car a character: it blinks, and reacts to what happens.
class car_face {
 public:
  explicit car_face(car_base& owner);

  /// Ends whatever the face was doing. `silent` mutes only the sound of the eyes closing.
  void set_animation(car_animation name = car_animation::idle, bool silent = false);

  void set_eyes(eye_state state);
  void set_mouth(mouth_state state);
  void set_eyebrow(brow_state state);
  /// Colours the eyelids from the car's record.
  void tint_eyelids();

  eye_state eye_id() const { return eye_id_; }
  mouth_state curr_mouth() const { return curr_mouth_; }
  car_animation last_animation() const { return last_animation_; }

 private:
  struct eyelid {
    ref<group> whole;
    ref<image> skin;
  };

  eyelid add_eyelid(group& eye, std::string_view kind) const;
  std::optional<car_animation> draw_random_animation();
  void strike(const pose& shown);
  void carry_on(const pose& shown);
  void blink_after(delay_range wait, eye_state closed, delay_range stay_closed);
  void idle_after(delay_range wait);
  void step_after(delay_range wait, std::function<void()> step);
  void shake(int swing);
  void report(std::string_view name) const;

  car_base& car_;
  /// The next step of an animation: a blink, an end or a return to idle.
  slot& next_step_ = car_.own_timer("blink");
  slot& brow_move_ = car_.own_transition("brow");
  slot& shaking_ = car_.own_transition("shake");
  ref<group> brow_;
  ref<image> brow_casual_;
  ref<image> brow_angry_;
  eyelid eye_closed_;
  eyelid eye_halfclosed_;
  by_id<ref<image>, 3> mouths_;

  eye_state eye_id_ = eye_state::open;
  mouth_state curr_mouth_ = mouth_state::resting;
  car_animation last_animation_ = car_animation::idle;
  int idle_count_ = 0;
  int last_random_ = 0;
};

}  // namespace zumbelo
