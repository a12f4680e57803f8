#pragma once

#include <functional>
#include <memory>

#include "core/progress/stats_data.hpp"
#include "platform/display/display_object.hpp"

namespace zumbelo {

/// The price and the padlock of something on a shelf. A shelf object has one or derives from it.
struct locked_item {
  /// 0 once it is owned.
  int price = 0;
  ref<display_object> lock;

  bool is_locked() const { return price > 0; }

  /// Takes a price from the price list, and shows the padlock only above 0.
  void set_price(int coins) {
    price = coins;
    if (lock) lock->visible = is_locked();
  }
};

/// What the unlock popup offers.
struct unlock_request {
  item_kind name = item_kind::spray;
  int id = 1;
  std::shared_ptr<locked_item> obj;
  /// The paint that a spray is previewed in.
  int color = 1;
  /// Runs when the item has been bought, as the popup starts to close.
  std::function<void()> callback;
};

}  // namespace zumbelo
