/*
 * Fills a shelf with wheels and lets copies of them be dragged onto either wheel of the car.
 * `new_wheel` makes the loose copy and starts the drag; `hover` runs on each move and fades the
 * car's wheel under the finger. On the drop `mount_under` chooses between `fit`, which eases the
 * copy onto the hub and then redraws the car's wheel, and `send_back`, which returns it to its
 * shelf place. Both destroy the loose copy when their tween completes.
 */
#include "garage/rooms/wheel_shop.hpp"

#include "core/effects/bounce.hpp"
#include "garage/rooms/shelf.hpp"
#include "garage/touches.hpp"
#include "platform/geometry.hpp"

namespace zumbelo {
namespace {

constexpr extent wheel_size{100, 100};
constexpr milliseconds move_time = 250ms;

double shelf_scale_for(const constants::car_parts& parts) {
  return parts.wheel_1.scale == parts.wheel_2.scale ? parts.wheel_1.scale : 1;
}

// Width and height are stretched in opposite directions, less each time. The last step is the
// scale that the wheel had at the start, so the caller must set that first.
void squash(image& wheel) {
  const double c = wheel.scale_x;
  bounce(wheel, {.name = "transition",
                 .times = {100ms, 200ms, 175ms, 150ms, 125ms},
                 .scales_x = {1.04 * c, 0.97 * c, 1.02 * c, 0.99 * c, c},
                 .scales_y = {0.96 * c, 1.03 * c, 0.98 * c, 1.01 * c, c}});
}

}  // namespace

wheel_shop::wheel_shop(const workshop& shared)
    : room(shared), shelf_scale_(shelf_scale_for(shared.car.parts())) {
  const auto wheels = desk->add<shelf>(app, 110);
  wheels->y = -65;

  double place = 0;
  // This keeps the lower edge of the wheels at 100 for any scale: at 0.8 the centre lies at 60 and
  // half the wheel is 40.
  point at{0, 100 - 50 * shelf_scale_};
  for (const int id : sorted_by_price(app.stats.data.prices.wheels, constants::orders::wheels)) {
    at.x = app.utils.get_safe_offset() + ((++place - 0.25) * 75 + 25) * shelf_scale_;
    add_wheel(*wheels, id, at);
  }
  wheels->set_content_length(at.x + 10);
  wheels->scroll_to(-10, 0ms);
}

void wheel_shop::add_wheel(shelf& wheels, int id, point at) {
  const auto item = wheels.content().add_group(at);
  item->set_scale(shelf_scale_);
  // Centres lie 75 apart but wheels are 100 wide, so neighbours overlap. Each new one goes beneath
  // those before it.
  item->to_back();
  add_desk_shadow(*item, 65, 50);
  const image& picture = *item->add_image(constants::wheel_image(id), wheel_size);
  wheels.offer(*item, padlock(ui, item_kind::wheel, id, *item, {30, -35}),
               [this, id, &picture](const touch_event& touch) { new_wheel(id, picture, touch); });
}

void wheel_shop::new_wheel(int id, const image& on_shelf, const touch_event& touch) {
  image& loose = *add_image(constants::wheel_image(id), wheel_size);
  loose.set_scale(shelf_scale_);
  squash(loose);
  start_drag(loose, touch,
             {.on_move = [this, &loose](point finger) { hover(loose, finger); },
              .on_drop =
                  [this, id, &loose, &on_shelf](point finger) {
                    if (const auto mount = mount_under(finger)) return fit(loose, id, *mount);
                    // The place is read at the drop, not at the pull. The release has run `hover`
                    // first, so neither of the car's wheels is still marked as covered.
                    send_back(loose, on_shelf.local_to_content());
                  }});
}

// The finger counts, not the middle of the loose wheel. Should it lie within both circles, the
// first mount wins.
std::optional<int> wheel_shop::mount_under(point finger) const {
  for (const int mount : {1, 2}) {
    const double radius = car.parts().wheel(mount).diameter() / 2;
    if (point_in_circle(finger, car.wheel(mount)->local_to_content(), radius)) return mount;
  }
  return {};
}

void wheel_shop::hover(image& loose, point finger) {
  const std::optional<int> under = mount_under(finger);
  for (const int mount : {1, 2}) {
    const bool covered = under == mount;
    // Each move starts the ease to the car wheel's size anew, so it settles once the finger rests.
    if (covered) {
      loose.transition =
          loose.tween_to({.time = move_time, .scale = car.parts().wheel(mount).scale});
    }
    // A fade starts only when the state changes, or each small move would begin it anew. Going
    // from mount 1 to mount 2 brings the first wheel back and fades the second.
    if (std::exchange(mounts_[mount].covered, covered) == covered) continue;
    mounts_[mount].fade =
        car.wheel(mount)->tween_to({.time = move_time,
                                    .alpha = covered ? 0 : 1,
                                    .ease = covered ? easing::out_sine : easing::in_sine});
  }
}

void wheel_shop::fit(image& loose, int id, int mount) {
  // The mark is cleared without fading the old wheel in again, so the next wheel held here counts
  // as a change.
  mounts_[mount].covered = false;
  const auto put_on = [this, &loose, id, mount] {
    car.draw_wheel(mount, id);
    app.sounds.play_sound(sound_id::put_on_tire);
    loose.destroy();
    car.face.set_animation(car_animation::wheel_1);
  };
  const point hub = car.wheel(mount)->local_to_content();
  loose.transition = loose.tween_to({.time = move_time,
                                     .x = hub.x,
                                     .y = hub.y,
                                     .scale = car.parts().wheel(mount).scale,
                                     .on_complete = put_on});
}

void wheel_shop::send_back(image& loose, point shelf_place) {
  const auto put_away = [this, &loose] {
    app.sounds.play_sound(sound_id::on_desk);
    loose.destroy();
  };
  loose.transition = loose.tween_to({.time = move_time,
                                     .x = shelf_place.x,
                                     .y = shelf_place.y,
                                     .alpha = 0,
                                     .on_complete = put_away});
}

}  // namespace zumbelo
