#include "garage/rooms/decoration_studio.hpp"

#include "car/decoration.hpp"
#include "garage/rooms/decoration_shelf.hpp"
#include "garage/touches.hpp"
#include "interface/touch_blocker.hpp"
#include "platform/geometry.hpp"
#include "platform/random_source.hpp"

namespace zumbelo {
namespace {

constexpr int longest_nudge = 11;

/// The diagonal move towards the car's middle that puts a point on it, if a short one does.
std::optional<point> nudge_onto_car(int car_id, point foot) {
  const point step{foot.x < 0 ? 1 : -1, foot.y < 0 ? 1 : -1};
  for (int steps = 0; steps <= longest_nudge; ++steps) {
    if (constants::is_on_car(car_id, foot + step * steps)) return step * steps;
  }
  return {};
}

}  // namespace

decoration_studio::decoration_studio(const workshop& shared) : room(shared) {
  shelf_ = add<decoration_shelf>(ui, car.record().decorations,
                                 [this](const ref<decoration>& object, const touch_event& touch) {
                                   insert(object);
                                   carry(object, touch);
                                 });
  shelf_->set_position({content_centre.x, 265});
  listen<touched_decoration>([this](const touched_decoration& picked) { pick_off(picked); });
}

void decoration_studio::decorations_back(const std::vector<ref<decoration>>& taken_off) {
  for (const auto& object : taken_off) shelf_->put_back(object);
}

void decoration_studio::pick_off(const touched_decoration& picked) {
  car.outfit.remove_decoration(picked.decoration);
  move_in_place(picked.target, *this);
  if (picked.force_off) {
    fly_to_shelf(picked.target);
  } else {
    carry(picked.target, picked.touch, picked.target->position() - picked.touch.position);
  }
}

void decoration_studio::carry(const ref<decoration>& object, const touch_event& touch,
                              point offset) {
  const auto drop = [this, held = std::weak_ptr(object)](point) {
    const auto dropped = held.lock();
    if (const auto place = landing_place(*dropped)) return fly_to_car(dropped, *place);
    fly_to_shelf(dropped);
  };
  start_drag(*object, touch, {.offset = offset, .on_drop = drop});
}

// In the car's placement space; absent when the decoration has missed the car. The foot is found
// from where the decoration is, not from the finger, which may hold it anywhere: what is stored
// is its middle, and that must lie where its foot touched the car.
std::optional<constants::decoration_mount> decoration_studio::landing_place(
    const decoration& object) const {
  const point foot = car.stickers->content_to_local(object.local_to_content() +
                                                    constants::decoration_points[object.id]);
  const auto mount = constants::decoration_coords(object.id, car.id);
  if (mount && point_in_circle(foot, mount->at, object.size.height)) return mount;

  const auto nudge = nudge_onto_car(car.id, foot);
  if (!nudge) return {};
  return mount.value_or(
      constants::decoration_mount{car.stickers->content_to_local(object.position()) + *nudge, 0});
}

// Nothing can be touched during a flight, so a decoration always arrives before the next begins.
void decoration_studio::fly_to_car(const ref<decoration>& object,
                                   const constants::decoration_mount& place) {
  const auto land = [this, place, held = std::weak_ptr(object), flying = ui.blocker().hold(*this)] {
    flying.cancel();
    car.outfit.add_decoration(place.at, held.lock());
    app.sounds.play_sound(sound_id::put_on_decoration);
    car.face.set_animation(platform.random().coin_toss() ? car_animation::decoration_1
                                                         : car_animation::decoration_2);
  };
  const point target = car.stickers->local_to_content(place.at);
  object->transition = object->tween_to({.time = decoration_shelf::move_time,
                                         .x = target.x,
                                         .y = target.y,
                                         .rotation = place.rotation,
                                         .on_complete = land});
}

void decoration_studio::fly_to_shelf(const ref<decoration>& object) {
  shelf_->fly_back(object, [this, flying = ui.blocker().hold(*this)] {
    flying.cancel();
    app.sounds.play_sound(sound_id::on_desk);
  });
}

}  // namespace zumbelo
