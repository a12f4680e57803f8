/*
 * Plays the cup scene from entrance to exit. The constructor stacks backgrounds, a group for
 * fireworks, the cup, the title and a touch area, then starts slow fireworks and the entrance
 * tweens. The first touch or back key replaces the slow fireworks with a short quick volley, whose
 * last shot starts the closing zoom. The end of the cup's own zoom leaves for the map, so each
 * stage is set off by the one before it.
 */
#include "interface/popups/island_finished_popup.hpp"

#include "car/decoration.hpp"
#include "core/scene_names.hpp"
#include "interface/firework_show.hpp"
#include "interface/reward_bursts.hpp"
#include "platform/input/input.hpp"
#include "platform/particles/particle_system.hpp"

namespace zumbelo {
namespace {

constexpr int background_layers = 5;
// Shots in the closing volley. The zoom starts with the shot of this count, so at 25 ms apart it
// begins about 250 ms after the touch.
constexpr int last_volley = 10;
// The emitter is created and later stopped by this name, so both places must use the same one.
constexpr const char* sparkles_name = "cup_E";

}  // namespace

island_finished_popup::island_finished_popup(game_interface& owner) : popup(owner) {
  ui.show_coin_counter(false);
  for (int i = 0; i < background_layers; ++i) {
    add_ui_image(*this, "cup_bg", {app.edges().width(), 360});
  }
  // The popup sits at content_centre. This offset cancels that, so fireworks can be placed by
  // screen edges, as launch_firework does.
  fireworks_ = add_group(content_centre * -1);
  add_cup();
  title_ = add_label(*this, "CONGRATULATION!",
                     {.at = {0, -200}, .style = text_style::level, .size = 40});
  add_touch_area([this](point) { fire_last_volley(); });

  volleys_ = every(250ms, [this](int count) { launch_firework(count); });
  platform.input().set_multitouch(false);
  make_entrance();
}

// No close button is made here, so the base version would have nothing to press. The click is
// shared with the touch area: whichever comes first starts the ending, and the other does nothing.
void island_finished_popup::go_back() {
  if (take_click()) fire_last_volley();
}

void island_finished_popup::add_cup() {
  const auto layer = add_layer("cup");
  shine_ = layer->add_group();
  add_ui_image(*shine_, "cup_shine", {234, 234})->blend = blend_mode::add;
  // One full turn takes six seconds. The spin is not kept in transition, which holds the swing
  // below, so zoom_and_leave can replace the swing and leave the spin alone.
  shine_->tween_to({.time = 6000ms, .rotation = 360, .iterations = forever, .delta = true});
  shine_->transition = swing(*shine_, {.time = 2000ms, .scale = 1.1, .alpha = 0.8});

  wings_ = add_ui_image(*layer, "cup_wings", {245, 98}, {0, -15});
  flag_l_ = add_flag(*layer, -1);
  flag_r_ = add_flag(*layer, 1);
  cup_ = add_ui_image(*layer, "cup", {193, 155}, {0, 30});
  add_sparkles(*layer);
}

// The side is -1 for left and 1 for right. With 1 the flag stands at x 46, tilts by 17 and has
// scale_x -1; with -1 it stands at x -46, tilts by -17 and has scale_x 1. The two are mirror
// images.
ref<group> island_finished_popup::add_flag(group& parent, double side) {
  auto flag = parent.add_group({46 * side, 36});
  flag->rotation = 17 * side;
  flag->scale_x = -side;
  add_waving_flag(*flag, 1);
  app.utils.show_coords(*flag);
  return flag;
}

void island_finished_popup::add_sparkles(group& parent) {
  particle_system& particles = platform.particles();
  particles.create_type("cup_P", {.images = {sparkle_picture},
                                  .size = sparkle_size,
                                  .life = 1500ms,
                                  .shape = emission_shape::disc,
                                  .emission_radius = 50,
                                  .alpha = 0.1,
                                  .alpha_variation = 0.2,
                                  .fade_in_speed = 1,
                                  .fade_out_speed = -1,
                                  .fade_out_delay = 750ms,
                                  .scale = 0.4,
                                  .scale_variation = 0.3,
                                  .scale_max = 1,
                                  .scale_in_speed = 0.1,
                                  .rotation_variation = 360,
                                  .rotation_change = 40});
  const auto source = particles.create_emitter(sparkles_name, {.position = {0, 10}, .loops = true});
  source->attach("cup_P", {.rate = 15, .duration = 1000ms});
  // Inserted after the cup image, so the sparkles are drawn in front of it.
  parent.insert(source);
  source->start();
}

// The parts arrive one after another: the cup from 0 to 250 ms, the wings from 200 to 700, the
// flags from 450 to 950, and the title drops in from 800 to 1550. Since tween_from runs towards
// the present values, add_cup must have put each part in its final place first.
void island_finished_popup::make_entrance() {
  constexpr easing ease = easing::in_sine;
  open_with({.time = 500ms, .alpha = 0, .ease = ease});
  cup_->transition = cup_->tween_from({.time = 250ms, .scale = 1.5, .alpha = 0, .ease = ease});
  wings_->transition =
      wings_->tween_from({.time = 500ms, .delay = 200ms, .scale = 0.5, .alpha = 0, .ease = ease});
  for (const auto& flag : {flag_l_, flag_r_}) {
    flag->transition = flag->tween_from({.time = 500ms, .delay = 450ms, .alpha = 0, .ease = ease});
  }
  title_->tween_to({.time = 750ms, .delay = 800ms, .y = -105, .ease = easing::out_elastic});
}

void island_finished_popup::launch_firework(int count) {
  // Starts 1 to 100 units below the bottom edge, so a rocket comes into view from outside.
  const double start_y = app.edges().bottom + platform.random().between(1, 100);
  ui.fireworks().fire_from_side(count, start_y, *fireworks_);
}

// Both callers take the click first, so this runs once. Assigning to volleys_ puts the quick
// volley in place of the endless one.
void island_finished_popup::fire_last_volley() {
  app.sounds.buttonSound();
  const auto fire = [this](int count) {
    launch_firework(count);
    if (count == last_volley) zoom_and_leave();
  };
  volleys_ = every(25ms, fire, last_volley);
}

// Counted from here, the wings and flags are gone after 1000 ms, the sparkles stop at 1250, the
// shine fades between 2000 and 2500, and the cup finishes at 3000. Leaving hangs on the cup's
// tween, so changing its time moves the exit too.
void island_finished_popup::zoom_and_leave() {
  particles_end_ = after(1250ms, [this] { platform.particles().stop_emitter(sparkles_name); });

  for (const auto& part : std::initializer_list<ref<display_object>>{wings_, flag_l_, flag_r_}) {
    // The right flag is mirrored with a scale_x of -1. It must grow to -1.1, as a target of 1.1
    // would turn it over on the way.
    part->transition = part->tween_to(
        {.time = 1000ms, .scale_x = part == flag_r_ ? -1.1 : 1.1, .scale_y = 1.1, .alpha = 0});
  }
  shine_->transition = shine_->tween_to({.time = 3000ms, .y = 20, .scale = 1.25});
  shine_->tween_to(
      {.time = 500ms, .delay = 2000ms, .scale = 1.35, .alpha = 0, .ease = easing::out_sine});
  cup_->transition = cup_->tween_to({.time = 3000ms, .scale = 1.25, .on_complete = [this] {
                                       ui.leave_for(scene_id::game_map, 1000ms);
                                     }});
}

}  // namespace zumbelo
