#pragma once

#include <vector>

#include "platform/display/figures.hpp"

namespace zumbelo {

/// An unseen sheet over the screen that swallows touches for as long as anything holds it. Each
/// animation takes a hold of its own, so that one which ends never unblocks another, and one which
/// is cut short never blocks for good.
class touch_blocker : public rectangle {
 public:
  explicit touch_blocker(runtime& platform);

  /// Blocks until the hold is cancelled or its owner ends.
  handle hold(scope& owner);
  bool is_blocking() const;

 private:
  std::vector<std::shared_ptr<task>> holds_;
};

}  // namespace zumbelo
