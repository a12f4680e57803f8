/*
 * Slides fuel nozzles in from the left to the car and out again. serve sends the other pumps out
 * and calls go_in on the chosen one, which waits until it is outside, slides in, stays for
 * filling_time and leaves by itself.
 */
#include "garage/gas_pumps.hpp"

#include "core/context.hpp"
#include "garage/pictures.hpp"

namespace zumbelo {
namespace {

constexpr milliseconds nozzle_slide_time = 500ms;
constexpr milliseconds filling_time = 2s;

}  // namespace

gas_pump::gas_pump(context& owner, int number, point filler)
    : base_object(owner), filler_(filler), rest_x_(owner.edges().left - 10) {
  add_image(garage_picture("tank_shop/fuel_pump_{}", number), {405, 73})->set_anchor(0.985, 0.47);
  set_position({rest_x_, filler_.y - 50});
}

void gas_pump::go_in() {
  go_out();
  // The end of the last slide out may be long past, which would give a negative wait; hence the
  // maximum with zero.
  const milliseconds still_leaving = std::max(finished_time_ - platform.time(), milliseconds{});
  timer = after(still_leaving + 100ms, [this] { slide_in(); });
}

void gas_pump::slide_in() {
  // Stays true until the slide out has ended, so go_out also works on a pump that is halfway in.
  pumping_ = true;
  rotation = -20;
  y = filler_.y - 70;
  const auto fill_up = [this] { timer = after(filling_time, [this] { go_out(); }); };
  transition = tween_to({.time = nozzle_slide_time,
                         .x = filler_.x,
                         .y = filler_.y,
                         .rotation = 0,
                         .on_complete = fill_up});
}

milliseconds gas_pump::go_out() {
  if (!pumping_) return 0ms;
  timer.cancel();
  // Keeps the speed even from anywhere on the way: with rest at -10 and filler at 190, a nozzle at
  // 90 needs 250 ms.
  const milliseconds time = nozzle_slide_time * (x - rest_x_) / (filler_.x - rest_x_);
  finished_time_ = platform.time() + time;
  transition = tween_to(
      {.time = time, .x = rest_x_, .y = filler_.y + 20, .rotation = -10, .on_complete = [this] {
         pumping_ = false;
       }});
  return time;
}

gas_pumps::gas_pumps(context& game, group& parent, point filler) {
  for (int id = 1; id <= pumps_.size(); ++id) pumps_[id] = parent.add<gas_pump>(game, id, filler);
}

void gas_pumps::serve(int tank_id) {
  for (int id = 1; id <= pumps_.size(); ++id) {
    if (id != tank_id) pumps_[id]->go_out();
  }
  pumps_[tank_id]->to_front();
  pumps_[tank_id]->go_in();
}

milliseconds gas_pumps::go_out() {
  milliseconds slowest{};
  for (const auto& pump : pumps_) slowest = std::max(slowest, pump->go_out());
  return slowest;
}

}  // namespace zumbelo
