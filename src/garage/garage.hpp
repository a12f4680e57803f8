#pragma once

#include "car/garage_step.hpp"
#include "garage/gas_pumps.hpp"
#include "garage/paint_keeper.hpp"
#include "interface/game_object.hpp"

namespace zumbelo {

class car;
class game_interface;
class lifting_hooks;
class room;
class touch_blocker;

/// The frame around the six rooms. The car stays in the middle while the wall slides past it, and
/// each room, built at the first entry, fades in over it.
class garage : public game_object {
 public:
  static constexpr int room_count = garage_room_count;

  explicit garage(game_context& owner);

  const ref<game_interface> interface;

 private:
  void on_destroy() override;

  void open_the_map();
  void drive_in();
  ref<image> add_step_button(std::string_view name, double at_x, std::function<void()> step);
  room& room_at(int step);

  void begin_step(int direction);
  void step_forward();
  void step_back();
  void slide_wall(int direction);
  void arrive();
  void leave();
  void fade_out_room(int step, std::function<void()> then = {});
  void fade_in_room(int step, milliseconds delay, std::function<void()> then);
  void update_back_button();
  milliseconds set_car_down();
  void continue_after(milliseconds wait, std::function<void()> action);

  void clear_car();

  const ref<group> back_ = add_layer("back");
  const ref<group> middle_ = add_layer("middle");
  const ref<group> front_ = add_layer("front");
  const ref<group> controls_ = add_layer("interface");
  const ref<image> bg_;
  /// Where the particles of the car's decorations are drawn. It moves with the wall, so that they
  /// trail behind the car as it rolls from room to room.
  const ref<group> trail_ = middle_->add_group();
  /// How far the wall moves in one step.
  const double slide_;
  const ref<car> car_;
  const ref<lifting_hooks> hooks_;
  gas_pumps pumps_;
  paint_keeper paint_;
  by_id<ref<room>, room_count> rooms_;

  /// Keeps touches from the rooms and the car until the new room has faded in.
  ref<touch_blocker> touch_disable_;
  slot stepping_;
  slot& trail_slide_ = own_transition("trail");
  slot& wall_slide_ = own_transition("bg");
  slot& room_fade_out_ = own_transition("prev_fade_out");
  slot& room_fade_in_ = own_transition("this_fade_in");
  slot& back_button_fade_ = own_transition("back_button");
  slot& delay_ = own_timer("delay");
  slot& departure_ = own_timer("go_to_game");
  /// The step buttons are deaf until the wall has stopped.
  bool is_busy_ = true;
  ref<image> back_button_;
};

}  // namespace zumbelo
