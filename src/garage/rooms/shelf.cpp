/*
 * Sorts the wares of a row and turns a finger's movement on one of them into a tap, a pull or a
 * swipe. `offer` hangs a listener on the item, which takes the focus as the finger comes down.
 * Later events go through `gesture_of`, whose answer decides whether the row scrolls, the padlock
 * makes its offer or `pull_out` gets the touch.
 */
#include "garage/rooms/shelf.hpp"

#include <algorithm>
#include <cmath>

#include "core/context.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {
namespace {

enum class gesture { undecided, pull, swipe, tap };

// Upright movement is tested first, so a finger 12 up and 30 across pulls instead of swiping. A
// release is a tap when both distances add up to less than 15, and undecided otherwise.
gesture gesture_of(const touch_event& touch) {
  const double across = std::abs(touch.position.x - touch.start.x);
  const double upright = std::abs(touch.position.y - touch.start.y);
  if (touch.is_release()) return across + upright < 15 ? gesture::tap : gesture::undecided;
  if (upright > 10) return gesture::pull;
  return across > 20 ? gesture::swipe : gesture::undecided;
}

}  // namespace

constants::shelf_order sorted_by_price(const by_id<int, shelf_item_count>& prices,
                                       constants::shelf_order order) {
  std::ranges::stable_sort(order, {}, [&](int id) { return prices[id]; });
  return order;
}

// With the end at 0, a spacing of 35 and a width of 80, the centre is 75 and the new end 115.
double shelf_row::place(double width) {
  const double centre = next(width);
  end_ = centre + width / 2;
  return centre;
}

shelf::shelf(context& game, double height)
    : scroll_view(game.platform, {.size = {game.edges().width(), height},
                                  .end_padding = 40 + game.utils.get_safe_offset()}),
      game_(game) {
  // It spans the screen anyway, and the padlocks of tall items stand out above it.
  clip.reset();
}

handle shelf::offer(display_object& item, std::optional<padlock> lock,
                    std::function<void(const touch_event&)> pull_out) {
  return item.on_touch([this, &item, lock = std::move(lock),
                        pull_out = std::move(pull_out)](const touch_event& touch) {
    if (touch.phase == touch_phase::began) platform.input().set_focus(item);
    // A finger that came down elsewhere is only passing by.
    if (!platform.input().has_focus(item)) return true;

    const gesture made = gesture_of(touch);
    if (made == gesture::swipe) {
      // This comes before the padlock's test, so a locked item can be swiped along too.
      take_focus(touch);
    } else if (made != gesture::undecided && lock && lock->is_locked()) {
      // A locked item answers a tap and a pull alike. An unlocked one ignores the tap.
      lock->offer();
    } else if (made == gesture::pull) {
      game_.sounds.buttonSound();
      pull_out(touch);
    }
    return true;
  });
}

}  // namespace zumbelo
