/*
 * Leads the player through six rooms in a row with two step buttons; app.step_id holds the number
 * of the current one. A step forward fades out the old room, sets the car down if it hangs on the
 * hooks, slides the wall and fades in the new room, while a step back runs the fade-out and the
 * slide together. The stages are chained through tween completions and the delay_ timer, so
 * begin_step can call off what is left of the step before. The rooms share one car, paint keeper
 * and set of pumps.
 */
#include "garage/garage.hpp"

#include "car/car.hpp"
#include "car/decoration.hpp"
#include "core/effects/bounce.hpp"
#include "core/scene_names.hpp"
#include "garage/garage_log.hpp"
#include "garage/hooks.hpp"
#include "garage/painting/painting_room.hpp"
#include "garage/pictures.hpp"
#include "garage/rooms/decoration_studio.hpp"
#include "garage/rooms/engine_shop.hpp"
#include "garage/rooms/sticker_studio.hpp"
#include "garage/rooms/tank_shop.hpp"
#include "garage/rooms/wheel_shop.hpp"
#include "garage/touches.hpp"
#include "interface/game_interface.hpp"
#include "interface/style.hpp"
#include "interface/touch_blocker.hpp"
#include "platform/input/input.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr extent wall_size{1140, 360};
constexpr point car_rest{240, 250};
constexpr milliseconds room_fade_time = 500ms;
constexpr milliseconds slide_time = 1s;
/// Between the end of one movement and the start of the next.
constexpr milliseconds breather = 50ms;

template <class Room>
ref<room> build(group& parent, const workshop& shared) {
  return parent.add<Room>(shared);
}

// room_at indexes both tables by step number, so their order has to match each other and the step
// constants.
constexpr by_id<ref<room> (*)(group&, const workshop&), garage::room_count> room_builders{
    build<painting_room>,     build<wheel_shop>,  build<sticker_studio>,
    build<decoration_studio>, build<engine_shop>, build<tank_shop>};
constexpr by_id<std::string_view, garage::room_count> room_names{
    "painting_room", "wheels_room", "stickers_room", "decoration_room", "engine_shop", "tank_shop"};

ref<image> add_wall(const context& game, group& parent) {
  auto wall = parent.add_image(garage_picture("bg"), wall_size, {game.edges().left, 340});
  wall->set_anchor(0, 1);
  return wall;
}

ref<car> add_car(context& game, group& parent, const ref<group>& smoke_parent,
                 const ref<group>& particle_parent) {
  auto made = new_car(game, parent,
                      {.id = game.stats.data.car_in_use(),
                       .customizating = true,
                       .garage_step = [&game] { return game.step_id; },
                       .smoke_parent = smoke_parent,
                       .particle_parent = particle_parent,
                       .shadow = 0.5});
  made->set_position(car_rest);
  return made;
}

}  // namespace

// The hooks and the pumps take their places from the car's, so they are made while it stands at
// car_rest, before drive_in moves it out of sight. Five steps of slide_ bring the wall's right end
// to the screen's right edge: a width of 640 gives (1140 - 640) / 5 = 100 a step.
garage::garage(game_context& owner)
    : game_object(owner),
      interface(new_interface(owner)),
      bg_(add_wall(owner, *back_)),
      slide_((wall_size.width - owner.edges().width()) / (room_count - 1)),
      car_(add_car(owner, *middle_, back_, trail_)),
      // In front of the car all the time, so that they need not change places as they take it.
      hooks_(middle_->add<lifting_hooks>(owner, car_)),
      pumps_(owner, *back_, car_->stickers->local_to_content(car_->parts().tank)),
      paint_(*car_) {
  app.step_id = 0;
  // Made before the car, which needs it, this group would otherwise lie behind it.
  trail_->to_front();
  // With one finger at a time, no button can be pressed in the middle of a stroke or a drag.
  platform.input().set_multitouch(false);
  open_the_map();
  drive_in();

  // Added before the step buttons, so it lies behind them and they can still answer while it keeps
  // touches from the rooms.
  touch_disable_ = controls_->add<touch_blocker>();
  const double margin = 25 + app.utils.get_safe_offset();
  add_step_button("button_next", app.edges().right - margin, [this] { step_forward(); });
  back_button_ = add_step_button("button_back", app.edges().left + margin, [this] { step_back(); });
  back_button_->alpha = 0;

  add_item("interface", interface)->customization_ui([this] { clear_car(); });
}

void garage::on_destroy() {
  paint_.save_unsaved();
  paint_.stop();
}

void garage::open_the_map() {
  auto& islands = app.stats.data.islands;
  islands[factory_node].unlocked = island_state::visited;
  // Only a locked island changes, so one already visited is not marked fresh again.
  if (islands[1].unlocked == island_state::locked) islands[1].unlocked = island_state::fresh;
  app.stats.save();
}

void garage::drive_in() {
  car_->x = app.edges().left - car_->width() / 2;
  fade_in_room(painting_step, car_->move_to(car_rest.x), [this] {
    is_busy_ = false;
    app.step_id = painting_step;
    // The shadow stays on the floor, just in front of the wall, when the hooks lift the car.
    move_in_place(car_->shadow, *back_);
    back_->insert_at(1, car_->shadow);
  });
}

ref<image> garage::add_step_button(std::string_view name, double at_x, std::function<void()> step) {
  auto button = add_ui_image(*controls_, name, button_size, {at_x, content_centre.y});
  // The listener keeps a plain reference to its own button, as a ref held there would make the
  // button keep itself alive.
  on_finger_down(*button, [this, &pressed = *button, step = std::move(step)] {
    if (is_busy_) return;
    app.sounds.buttonSound();
    step();
    bounce(pressed, {.name = "transition",
                     .times = {100ms, 50ms, 50ms, 50ms, 50ms},
                     .scales = {1.2, 0.9, 1.1, 0.95, 1}});
  });
  return button;
}

// Builds the room at its first use, fully transparent until fade_in_room. The step must be one the
// tables cover, which is why leave names tank_step: app.step_id is one too high by then.
room& garage::room_at(int step) {
  if (!rooms_[step]) {
    garage_log(app, "building {}", room_names[step]);
    rooms_[step] = room_builders[step](*front_, {app, *car_, *interface, paint_, pumps_});
    rooms_[step]->alpha = 0;
  }
  return *rooms_[step];
}

// The buttons wake before the new room has faded in, so the step before may still be running.
void garage::begin_step(int direction) {
  is_busy_ = true;
  // Without these two cancels, the old step could still lift the car, or release the new hold on
  // touches once its room had faded in.
  room_fade_in_.cancel();
  delay_.cancel();
  stepping_ = touch_disable_->hold(*this);
  app.step_id += direction;
  garage_log(app, "step {} to {}", app.step_id - direction, app.step_id);
  update_back_button();
}

void garage::step_forward() {
  const int from = app.step_id;
  begin_step(1);
  // No arrive follows on this path, so is_busy_ stays true and the step buttons do nothing during
  // the departure.
  if (from == room_count) return leave();

  room_at(app.step_id);
  car_->face.set_animation(platform.random().coin_toss() ? car_animation::next_1
                                                         : car_animation::next_2);
  fade_out_room(from, [=, this] {
    // Of the two directions, only forward leads out of the painting room; on_destroy covers
    // leaving the scene.
    if (from == painting_step) paint_.save_unsaved();
    continue_after(set_car_down(), [=, this] {
      if (from == wheel_step) hooks_->go_home(-2 * slide_);
      slide_wall(1);
    });
  });
}

void garage::step_back() {
  const int from = app.step_id;
  // Has to come before begin_step, which would set is_busy_ with no arrive to clear it.
  if (from == painting_step) return;
  begin_step(-1);

  continue_after(from == tank_step ? pumps_.go_out() + 100ms : set_car_down(), [=, this] {
    fade_out_room(from);
    if (from == wheel_step) hooks_->go_home(2 * slide_);
    slide_wall(-1);
  });
}

// Targets count from the current x, so no slide may begin while another runs; is_busy_ sees to
// that. The car gets the direction as the sign of its time.
void garage::slide_wall(int direction) {
  car_->animate_move_for(slide_time * direction);
  trail_slide_ = trail_->tween_to({.time = slide_time, .x = trail_->x - slide_ * direction});
  wall_slide_ = bg_->tween_to(
      {.time = slide_time, .x = bg_->x - slide_ * direction, .on_complete = [this] { arrive(); }});
}

void garage::arrive() {
  // The buttons answer again from here, though the hooks may still be on their way down; touches
  // on the room wait for its fade-in.
  is_busy_ = false;
  const bool lifts = app.step_id == wheel_step;
  continue_after(lifts ? hooks_->down() + breather : 0ms, [=, this] {
    if (lifts) hooks_->lift_car();
    fade_in_room(app.step_id, 0ms, [this] { stepping_.cancel(); });
  });
}

void garage::leave() {
  garage_log(app, "leaving for the map");
  interface->disable_touch();
  continue_after(pumps_.go_out() / 2, [this] {
    fade_out_room(tank_step);
    // drive_in left the shadow in the back layer; it returns to the car so that it drives off with
    // it.
    car_->everything->insert_at(0, car_->shadow);
    car_->shadow->set_position(car_->shadow_home);
    const milliseconds drive = car_->move_to(app.edges().right + car_->width() / 2);
    departure_ = after(drive + breather, [this] { app.go_to_scene(scene_id::game_map); });
  });
}

void garage::fade_out_room(int step, std::function<void()> then) {
  room_fade_out_ =
      room_at(step).tween_to({.time = room_fade_time, .alpha = 0, .on_complete = std::move(then)});
}

void garage::fade_in_room(int step, milliseconds delay, std::function<void()> then) {
  room_fade_in_ = room_at(step).tween_to(
      {.time = room_fade_time, .delay = delay + 100ms, .alpha = 1, .on_complete = std::move(then)});
}

void garage::update_back_button() {
  const bool shown = app.step_id > painting_step;
  // A new tween would impose the 1500 ms wait again on a button that already shows.
  if (shown && back_button_->alpha > 0) return;
  tween change = fade(shown);
  if (shown) change.delay = 1500ms;
  back_button_fade_ = back_button_->tween_to(std::move(change));
}

milliseconds garage::set_car_down() {
  return hooks_->holds_car() ? hooks_->down() + breather : 0ms;
}

void garage::continue_after(milliseconds wait, std::function<void()> action) {
  delay_ = after(wait, std::move(action));
}

void garage::clear_car() {
  garage_log(app, "clearing car {}", car_->id);
  const car_progress& factory_fresh = app.stats.default_stats.cars[car_->id];
  car_->draw_wheel(1, factory_fresh.wheel1);
  car_->draw_wheel(2, factory_fresh.wheel2);
  paint_.wipe();

  const auto taken_off = car_->outfit.take_everything_off();
  // The cast of an empty ref gives null, so the pieces are destroyed when no studio has been built
  // to take them back.
  if (const auto studio = std::dynamic_pointer_cast<decoration_studio>(rooms_[decoration_step])) {
    studio->decorations_back(taken_off);
  } else {
    for (const auto& object : taken_off) object->destroy();
  }
  // This also saves the record.
  car_->paint.set_eyes_tint();
}

}  // namespace zumbelo
