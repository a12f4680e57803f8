#pragma once

#include <functional>
#include <memory>

#include "interface/unlock_request.hpp"

namespace zumbelo {

class game_interface;
class group;

/// Keeps an item shut until it has been bought. Copies stand for the same padlock.
class padlock {
 public:
  /// Hangs in `parent` if the item still has a price, and comes off when that has been paid.
  padlock(game_interface& ui, item_kind kind, int id, group& parent, point at, double scale = 1);

  bool is_locked() const { return item_->is_locked(); }
  /// Null for an item that was free from the start.
  display_object* shown() const { return item_->lock.get(); }

  /// Lets go of the finger and opens the unlock popup; `color` is the paint of a spray's preview.
  void offer(std::function<void()> on_bought = {}, int color = 1) const;

 private:
  game_interface* ui_;
  item_kind kind_;
  int id_;
  std::shared_ptr<locked_item> item_ = std::make_shared<locked_item>();
};

}  // namespace zumbelo
