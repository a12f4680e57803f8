/*
 * Hangs a lock picture over an item that still has a price and opens the unlock popup for it.
 * Copies share one item_, so a purchase shows in all of them.
 */
#include "garage/padlock.hpp"

#include "interface/game_interface.hpp"
#include "interface/shop_close.hpp"
#include "interface/style.hpp"
#include "platform/input/input.hpp"

namespace zumbelo {

padlock::padlock(game_interface& ui, item_kind kind, int id, group& parent, point at, double scale)
    : ui_(&ui), kind_(kind), id_(id) {
  price_lists& prices = ui.app.stats.data.prices;
  item_->price = prices.of(kind, id);
  if (!is_locked()) return;

  const auto lock = parent.add_group(at);
  lock->set_scale(scale);
  for (const char* name : {"locker_shadow", "locker"}) add_ui_image(*lock, name, {30, 33});
  item_->lock = lock;
  // Reads the price again whenever the shop closes. The weak pointer avoids a cycle, since the
  // item itself owns the lock that holds this listener.
  lock->listen<shop_close>([&prices, kind, id, watched = std::weak_ptr(item_)](const shop_close&) {
    if (const auto item = watched.lock()) item->set_price(prices.of(kind, id));
  });
}

void padlock::offer(std::function<void()> on_bought, int color) const {
  ui_->platform.input().clear_focus();
  ui_->new_unlock_popup(
      {.name = kind_, .id = id_, .obj = item_, .color = color, .callback = std::move(on_bought)});
}

}  // namespace zumbelo
