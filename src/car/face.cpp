/*
 * Plays a car's expressions as a chain of timed steps. `set_animation` drops the pending step,
 * shows a pose at once and lets `carry_on` schedule what follows, which leads back to idle unless
 * the pose holds. Idle itself is a loop: its blink ends in a new call for idle, and there a random
 * animation may take its place.
 */
#include "car/face.hpp"

#include "core/context.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr delay_range moment{200, 300};
// Swings 0 to 16 run, so 17 in all: 15ms for the first and 30ms for each of the others, 495ms
// before the car is set upright.
constexpr int shake_swings = 16;

/// Which picture shows a mouth state, and where the brow goes with it.
struct mouth_look {
  int picture;
  double brow_y;
};
// Indexed by the number of the `mouth_state`, so the rows must keep the order of that enum: state
// 2 shows picture 1 and moves the brow to -10.
constexpr std::array<mouth_look, 3> mouth_looks{{{2, 0}, {3, -5}, {1, -10}}};

constexpr by_id<car_animation, 4> random_animations{
    car_animation::random_1, car_animation::random_2, car_animation::random_3,
    car_animation::random_4};

}  // namespace

car_face::car_face(car_base& owner) : car_(owner) {
  const constants::car_parts& parts = car_.parts();
  const auto eye = car_.front->add_group(parts.eye.at);
  brow_ = eye->add_group();
  brow_casual_ = brow_->add_image("images/cars/brow_casual.png", {27, 15}, {0, -45});
  brow_angry_ = brow_->add_image("images/cars/brow_angry.png", {35, 20}, {0, -48});
  eye->add_image(car_.art("_eye.png"), parts.eye.size);
  eye_closed_ = add_eyelid(*eye, "closed");
  eye_halfclosed_ = add_eyelid(*eye, "halfclosed");

  for (int i = 1; i <= mouths_.size(); ++i) {
    mouths_[i] = car_.front->add_image(car_.art(fmt::format("_mouth{}.png", i)), parts.mouth.size,
                                       parts.mouth.at);
  }
  tint_eyelids();
  // Shows the face without a sound or a blink timer; it comes to life with the first
  // `set_animation`.
  strike(pose_of(car_animation::idle));
}

car_face::eyelid car_face::add_eyelid(group& eye, std::string_view kind) const {
  const auto whole = eye.add_group();
  const auto add_layer = [&](std::string_view layer) {
    const std::string ending = fmt::format("_eye_{}_{}.png", kind, layer);
    return whole->add_image(car_base::art_of(car_.parts().eyelid_id, ending),
                            car_.parts().eye.size);
  };
  const auto skin = add_layer("tint");
  add_layer("normal");
  return {whole, skin};
}

void car_face::tint_eyelids() {
  // The components run from 0 to 255, as `sample_eye_tint` stores them; until there is a sample,
  // the lids take the plain tint's colour.
  const auto& sampled = car_.record().eye_tint;
  const color skin = sampled ? rgb((*sampled)[0], (*sampled)[1], (*sampled)[2])
                             : constants::colors[car_.record().tint].fill();
  eye_closed_.skin->fill = eye_halfclosed_.skin->fill = skin;
}

void car_face::set_eyes(eye_state state) {
  eye_id_ = state;
  eye_halfclosed_.whole->visible = state == eye_state::half_closed;
  eye_closed_.whole->visible = state == eye_state::closed;
}

void car_face::set_mouth(mouth_state state) {
  curr_mouth_ = state;
  const mouth_look& look = mouth_looks.at(static_cast<std::size_t>(state));
  for (int i = 1; i <= mouths_.size(); ++i) mouths_[i]->visible = i == look.picture;
  brow_move_ = brow_->tween_to({.time = 100ms, .y = look.brow_y});
}

void car_face::set_eyebrow(brow_state state) {
  brow_casual_->visible = state == brow_state::casual;
  brow_angry_->visible = state == brow_state::angry;
}

void car_face::set_animation(car_animation name, bool silent) {
  next_step_.cancel();
  if (name == car_animation::idle) {
    if (const auto surprise = draw_random_animation()) {
      // Puts the mouth back to its idle state first, because the sound of the random animation
      // depends on a change of mouth.
      strike(pose_of(car_animation::idle));
      return set_animation(*surprise);
    }
  }

  const pose& shown = pose_of(name);
  // A car that collects a row of coins cheers once.
  const bool repeats = name == car_animation::pick_1 && last_animation_ == name;
  if (!shown.sound.empty() && shown.mouth != curr_mouth_ && !repeats) {
    const int number = car_.platform.random().between(1, static_cast<int>(shown.sound.size()));
    car_.game.sounds.play_sound(member(shown.sound, number));
  }
  // Has to come after the sound check, since it overwrites `curr_mouth_`.
  strike(shown);
  carry_on(shown);

  if (shown.eyes == eye_state::closed && !silent) car_.game.sounds.play_sound(sound_id::blink);
  last_animation_ = name;
  report(shown.name);
}

// The longer the face has idled, the likelier; never the same twice, nor two gasps in a row.
std::optional<car_animation> car_face::draw_random_animation() {
  random_source& random = car_.platform.random();
  ++idle_count_;
  // The draw is 1 to 3: the first idle after a random animation never turns into another, the
  // second does so one time in three, the third two times in three and the fourth for certain.
  if (!car_.options.random_animations || random.between(1, 3) > idle_count_ - 1) return {};

  // Starting from the last number makes the loop run at least once. After a 3 both 3 and 4 are
  // barred, which leaves 1 and 2.
  int drawn = last_random_;
  while (drawn == last_random_ || (drawn >= 3 && last_random_ >= 3)) drawn = random.between(1, 4);
  idle_count_ = 0;
  last_random_ = drawn;
  return random_animations[drawn];
}

void car_face::strike(const pose& shown) {
  set_eyes(shown.eyes);
  set_mouth(shown.mouth);
  set_eyebrow(shown.brow);
}

void car_face::carry_on(const pose& shown) {
  if (shown.animation == car_animation::idle) {
    // A `blink_duration` of 2000 gives a wait of 3500 to 4000ms.
    const auto pause = static_cast<int>(car_.options.blink_duration.count() * 2);
    return blink_after({pause - 500, pause}, eye_state::closed, {200, 400});
  }
  switch (shown.then) {
    case pose_sequel::hold:
      return;
    case pose_sequel::wait:
      return idle_after(shown.after);
    case pose_sequel::blink:
      return blink_after(shown.after, eye_state::closed, moment);
    case pose_sequel::return_blink:
      // The eyes open for a moment, return to the pose's state and then give way to idle: three
      // waits, 600 to 900ms together.
      return step_after(moment, [this, eyes = shown.eyes] {
        set_eyes(eye_state::open);
        blink_after(moment, eyes, moment);
      });
    case pose_sequel::shake:
      return shake(0);
  }
}

void car_face::blink_after(delay_range wait, eye_state closed, delay_range stay_closed) {
  step_after(wait, [=, this] {
    car_.game.sounds.play_sound(sound_id::blink);
    set_eyes(closed);
    idle_after(stay_closed);
  });
}

void car_face::idle_after(delay_range wait) {
  step_after(wait, [this] { set_animation(); });
}

void car_face::step_after(delay_range wait, std::function<void()> step) {
  const milliseconds delay{car_.platform.random().between(wait.shortest, wait.longest)};
  // Kept in the one slot that `set_animation` cancels, so a step of an old animation cannot break
  // into a new one.
  next_step_ = car_.after(delay, std::move(step));
}

void car_face::shake(int swing) {
  slot& shaking = shaking_;
  if (swing > shake_swings) {
    set_animation();
    shaking = car_.everything->tween_to({.time = 15ms, .rotation = 0});
    return;
  }
  // The first swing goes from the middle to one side, half the way of the others, and so takes
  // half the time.
  shaking = car_.everything->tween_to({.time = swing == 0 ? 15ms : 30ms,
                                       .rotation = swing % 2 == 0 ? -0.25 : 0.25,
                                       .on_complete = [this, swing] { shake(swing + 1); }});
}

void car_face::report(std::string_view name) const {
  car_.debug_log("Playing animation {}", name);
  const settings& build = car_.game.tarvik_settings;
  if (!build.debug || !build.debug_osd) return;
  car_.game.osd.show({.text = std::string(name),
                      .size = 10,
                      .x = 340,
                      .y = 160,
                      .color = {0, 1, 0},
                      .fadeout_delay = 3s,
                      .distance = 160});
}

}  // namespace zumbelo
