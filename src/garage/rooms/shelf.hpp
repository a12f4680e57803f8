#pragma once

#include "car/constants.hpp"
#include "garage/padlock.hpp"
#include "platform/controls/scroll_view.hpp"

namespace zumbelo {

struct context;

/// The ids of a shelf from left to right: the cheapest first, and equal prices as in `order`.
constants::shelf_order sorted_by_price(const by_id<int, shelf_item_count>& prices,
                                       constants::shelf_order order);

/// Lays things out from left to right, with the same room between them.
class shelf_row {
 public:
  shelf_row(double start, double spacing) : end_(start), spacing_(spacing) {}

  /// Where the centre of the next item would be.
  double next(double width) const { return end_ + spacing_ + width / 2; }
  /// Takes that place.
  double place(double width);
  double end() const { return end_; }

 private:
  double end_;
  double spacing_;
};

/// A row of wares as wide as the screen. A sideways swipe scrolls it; a pull takes an item out.
class shelf : public scroll_view {
 public:
  shelf(context& game, double height);

  /// Lets the child pull at an item, or buy it first. `pull_out` takes over the touch.
  handle offer(display_object& item, std::optional<padlock> lock,
               std::function<void(const touch_event&)> pull_out);

 private:
  context& game_;
};

}  // namespace zumbelo
