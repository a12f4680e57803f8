/*
 * Keeps the saved lists of the car's record in step with the pictures on the car, and in the
 * garage lets a touch take things off. The touch passes the picture on in an event; the record
 * still holds the entry until the listener calls `remove_sticker` or `remove_decoration`. Worn
 * decorations are tracked in `worn_` from `wear` until `hand_over` or `take_everything_off`.
 */
#include "car/outfit.hpp"

#include <algorithm>

#include "core/context.hpp"
#include "core/set_mask.hpp"
#include "platform/time/event_bus.hpp"

namespace zumbelo {
namespace {

bool sits_on_roof(int decoration_id) {
  constexpr std::array roof_set{1, 2, 3, 4, 8, 9, 10};
  return std::ranges::count(roof_set, decoration_id) > 0;
}

placement append(placement_list& list, int id, point at) {
  return list.add(id, static_cast<float>(at.x), static_cast<float>(at.y));
}

}  // namespace

car_outfit::car_outfit(car_base& owner) : car_(owner) {
  set_mask(*car_.stickers, car_.art("_mask_stickers"));
  for (const placement& sticker : car_.record().stickers) draw_sticker(sticker);
  for (const placement& entry : car_.record().decorations) {
    // With a body, decorations 7 and 8 are neither drawn nor put in `worn_` here.
    if (!car_.options.body || !trails_particles(entry.id)) draw_decoration(entry);
  }
}

void car_outfit::add_sticker(point at, int sticker_id) {
  draw_sticker(append(car_.record().stickers, sticker_id, at));
  car_.game.stats.save();
}

void car_outfit::remove_sticker(const placement& sticker) {
  remove(car_.record().stickers, sticker, "sticker");
}

void car_outfit::draw_sticker(const placement& sticker) {
  const auto drawn =
      car_.stickers->add_image(constants::sticker_image(sticker.id),
                               constants::stickers[sticker.id], {sticker.x, sticker.y});
  // The callback has to cancel its own handle, which exists only once `listen_at_step` has
  // returned; both share it through this pointer.
  const auto listener = std::make_shared<handle>();
  *listener = listen_at_step(
      sticker_step, *drawn, [=, this, target = std::weak_ptr(drawn)](const touch_event& touch) {
        listener->cancel();
        car_.game.sounds.play_sound(sound_id::button_sound);
        car_.platform.events().dispatch(touched_sticker{target.lock(), sticker, touch});
      });
}

void car_outfit::add_decoration(point at, const ref<decoration>& object) {
  pull_off_decoration(object->id);
  const placement entry = append(car_.record().decorations, object->id, at);
  car_.game.stats.save();

  // Converted while the object still hangs in its old parent, so that it does not jump on the
  // screen when it changes groups.
  object->set_position(car_.decorations->content_to_local(object->local_to_content()));
  car_.decorations->insert(object);
  object->draw_particles_in(car_.options.particle_parent);
  wear(entry, object);
  if (object->id == badge_decoration) object->to_back();
}

void car_outfit::remove_decoration(const placement& worn) {
  remove(car_.record().decorations, worn, "decoration");
}

void car_outfit::pull_off_decoration(int decoration_id) {
  if (!sits_on_roof(decoration_id)) return;
  // The same id does not count as a clash. On a car wearing 3, a new 9 pushes it off, while a 7
  // does not sit on the roof and leaves it alone.
  const auto clash = std::ranges::find_if(worn_, [&](const worn_decoration& worn) {
    return worn.entry.id != decoration_id && sits_on_roof(worn.entry.id);
  });
  if (clash == worn_.end()) return;
  // Read first, because `hand_over` erases the entry that `clash` points to; it stands in for the
  // finger's position.
  const point at = clash->object->local_to_content();
  hand_over(*clash->object, {.position = at, .start = at}, true);
}

std::vector<ref<decoration>> car_outfit::take_everything_off() {
  car_.record().stickers.clear();
  car_.record().decorations.clear();
  car_.stickers->destroy_children();

  std::vector<ref<decoration>> taken;
  for (const worn_decoration& worn : std::exchange(worn_, {})) {
    worn.listener.cancel();
    car_.items.forget(*worn.object);
    worn.object->draw_particles_in({});
    taken.push_back(worn.object);
  }
  return taken;
}

void car_outfit::draw_decoration(const placement& entry) {
  const auto object = new_decoration(
      car_.game, *car_.decorations, entry.id,
      {.particle_parent = car_.options.particle_parent, .scale = car_.options.scale});
  object->place_on_car(car_.id, entry);
  wear(entry, object);
}

void car_outfit::wear(const placement& entry, const ref<decoration>& object) {
  // These two have particles, which must not disappear behind the others.
  for (const int id : {unicorn_decoration, bubbles_decoration}) {
    // Runs before the new one joins `worn_`. The unicorn is raised first and the bubbles after it,
    // so the bubbles end up on top.
    for (const worn_decoration& worn : worn_) {
      if (worn.entry.id == id) worn.object->to_front();
    }
  }
  car_.add_item(object);
  const handle listener = listen_at_step(decoration_step, *object->touch,
                                         [this, target = object.get()](const touch_event& touch) {
                                           hand_over(*target, touch, false);
                                         });
  worn_.push_back({entry, object, listener});
}

handle car_outfit::listen_at_step(int step, display_object& area,
                                  std::function<void(const touch_event&)> on_began) {
  if (!car_.options.customizating || !car_.options.garage_step) return {};
  return area.on_touch(car_,
                       [this, step, on_began = std::move(on_began)](const touch_event& touch) {
                         // Asked at the time of the touch, so one listener serves the whole visit
                         // and ignores touches in the other rooms.
                         if (car_.options.garage_step() != step) return false;
                         if (touch.phase == touch_phase::began) on_began(touch);
                         return true;
                       });
}

void car_outfit::hand_over(const decoration& object, const touch_event& touch, bool force_off) {
  const auto found = std::ranges::find(
      worn_, &object, [](const worn_decoration& worn) { return worn.object.get(); });
  // `object` must be worn. Its entry moves to a local, which holds on to the decoration through
  // the erase and the event.
  const worn_decoration leaving = std::move(*found);
  worn_.erase(found);
  leaving.listener.cancel();
  car_.items.forget(object);
  leaving.object->draw_particles_in({});
  // Comes last, when the car has let go of the decoration, so a listener may change what is worn.
  car_.platform.events().dispatch(
      touched_decoration{leaving.object, leaving.entry, touch, force_off});
}

void car_outfit::remove(placement_list& list, const placement& entry, std::string_view kind) {
  // Saves only when the entry was found; the picture is left alone, as it has been handed over
  // already.
  if (list.remove(entry)) {
    car_.game.stats.save();
  } else {
    car_.debug_log("ERROR: can't remove {}", kind);
  }
}

}  // namespace zumbelo
