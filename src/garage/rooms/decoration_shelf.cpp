/*
 * Keeps a row of decorations in `entries_`, where each entry's `x` is the place to which its
 * decoration belongs, not where it is at the moment. Changes follow one pattern: alter the list,
 * let `pack` work out the places anew, then let `slide_into_place` move the decorations there. An
 * entry without a listener is still flying in and is left alone until `stand` puts it on the
 * shelf.
 */
#include "garage/rooms/decoration_shelf.hpp"

#include "car/decoration.hpp"
#include "garage/touches.hpp"
#include "interface/game_interface.hpp"

namespace zumbelo {
namespace {

constexpr double shelf_height = 80;

/// Tall decorations shrink further, so that all fit under the shelf's top edge.
double shelf_scale(const decoration& object) {
  // A height of 60 shrinks to 48 at 0.8; a height of 120 gets 0.8 * 0.75 = 0.6 and ends at 72, the
  // tallest there can be.
  return 0.8 * std::min(1.0, 90 / object.size.height);
}

double shelf_width(const decoration& object) {
  return object.size.width * shelf_scale(object);
}

/// The y at which a decoration's shadow lies on the same line as all the others.
double shelf_line(const decoration& object) {
  // With the shadow at 40 and a scale of 0.8 this gives 43, and the shadow lands at 43 + 32 = 75.
  return 75 - object.shadow->y * shelf_scale(object);
}

}  // namespace

decoration_shelf::decoration_shelf(game_interface& ui, const placement_list& worn,
                                   pull_action pull_out)
    : shelf(ui.app, shelf_height),
      pull_out_(std::move(pull_out)),
      left_margin_(ui.app.utils.get_safe_offset()) {
  const auto& prices = ui.app.stats.data.prices.decorations;
  for (const int id : sorted_by_price(prices, constants::orders::decorations)) {
    if (std::ranges::count(worn, id, &placement::id) > 0) continue;
    const auto object = new_decoration(ui.app, content(), id, {.show_shadow = true});
    // The entry has to exist before `stand`, which stores the listener in it.
    entries_.push_back({object});
    // The lock hangs on the shrunken decoration, so the inverse scale brings it back to its normal
    // size.
    stand(object, padlock(ui, item_kind::decoration, id, *object, constants::decoration_locks[id],
                          1 / shelf_scale(*object)));
  }
  pack();
  for (const entry& each : entries_) each.object->x = each.x;
}

void decoration_shelf::fly_back(const ref<decoration>& object, std::function<void()> on_landed) {
  make_room_for(object);
  slide_into_place();
  // Scrolls the gap under the decoration, which itself only sinks. With the decoration at 100, the
  // left bound at -240 and the gap at 300, the offset is 100 + 240 - 300 = 40.
  scroll_to(object->x - content_bounds().left - entry_of(object).x, move_time);

  // Where the shelf cannot scroll far enough, the decoration slides the rest of the way.
  const auto land = [this, &landed = entry_of(object), on_landed = std::move(on_landed)] {
    stand(landed.object);
    slide_into_place();
    on_landed();
  };
  object->transition = object->tween_to({.time = move_time,
                                         .y = content_bounds().top + shelf_line(*object),
                                         .rotation = 0,
                                         .scale = shelf_scale(*object),
                                         .on_complete = land});
}

void decoration_shelf::put_back(const ref<decoration>& object) {
  make_room_for(object);
  // Standing comes before sliding, or the slide would pass over the newcomer.
  stand(object);
  slide_into_place();
}

void decoration_shelf::make_room_for(const ref<decoration>& object) {
  // Compares resting places, not positions in mid-slide. Among 40, 120 and 200, a decoration above
  // 130 goes before the one at 200; beyond them all it goes to the end.
  const double above = content().content_to_local(object->local_to_content()).x;
  entries_.insert(std::ranges::find_if(entries_, [&](const entry& each) { return each.x > above; }),
                  {object});
  pack();
}

void decoration_shelf::stand(const ref<decoration>& object, std::optional<padlock> lock) {
  // The move comes first because the values set below are in the content's coordinates.
  move_in_place(object, content());
  object->y = shelf_line(*object);
  object->rotation = 0;
  object->set_scale(shelf_scale(*object));
  object->shadow->alpha = 1;
  entry_of(object).listener = offer(*object, std::move(lock),
                                    [this, held = std::weak_ptr(object)](const touch_event& touch) {
                                      // Holds the decoration while `take` removes the entry and
                                      // the reference in it.
                                      const auto pulled = held.lock();
                                      take(pulled);
                                      pull_out_(pulled, touch);
                                    });
}

void decoration_shelf::take(const ref<decoration>& object) {
  entries_.remove_if([&](const entry& each) { return each.object == object; });
  // A slide still under way would go on moving a decoration that now follows the finger.
  object->transition.cancel();
  object->shadow->alpha = 0;
  object->set_scale(1);
  pack();
  slide_into_place();
  // The row is shorter now, and may end before the window does.
  scroll_to(offset(), move_time);
}

void decoration_shelf::pack() {
  shelf_row row(left_margin_, 25);
  for (entry& each : entries_) each.x = row.place(shelf_width(*each.object));
  // The scroll reaches past the last one by half its full width, as it is when lifted.
  set_content_length(entries_.empty() ? row.end()
                                      : entries_.back().x + entries_.back().object->size.width / 2);
}

void decoration_shelf::slide_into_place() const {
  for (const entry& each : entries_) {
    // A new transition would replace the flight, and with it the landing.
    if (!each.listener) continue;
    each.object->transition = each.object->tween_to({.time = move_time, .x = each.x});
  }
}

// Expects the decoration to have an entry.
decoration_shelf::entry& decoration_shelf::entry_of(const ref<decoration>& object) {
  return *std::ranges::find(entries_, object, &entry::object);
}

}  // namespace zumbelo
