#pragma once

#include <functional>
#include <vector>

#include "platform/time/scope.hpp"

namespace zumbelo {

/// The listeners of one source, each of which ends with its owner or with the list.
template <class... Args>
class listener_list {
 public:
  handle add(scope& owner, std::function<void(Args...)> callback) {
    // While the list is being notified, its order must stay as it is.
    if (notifying_ == 0) {
      std::erase_if(listeners_, [](const auto& held) { return !held->is_active(); });
    }
    auto added = std::make_shared<listener>();
    added->callback = std::move(callback);
    return owner.adopt(listeners_.emplace_back(std::move(added)));
  }

  /// A listener added meanwhile hears the next call, one cancelled or cleared meanwhile no more.
  void notify(runtime& platform, Args... args) const {
    ++notifying_;
    // By index, and each listener held while it runs, because it may add listeners or clear the
    // list; a copy of the list would cost an allocation for every contact of a frame.
    for (std::size_t i = 0, count = listeners_.size(); i < count && i < listeners_.size(); ++i) {
      const std::shared_ptr<listener> held = listeners_[i];
      if (held->is_running()) platform.guard([&] { held->callback(args...); });
    }
    --notifying_;
  }

  bool empty() const { return listeners_.empty(); }

  void clear() {
    for (const auto& held : std::exchange(listeners_, {})) held->cancel();
  }

 private:
  struct listener : task {
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<listener>> listeners_;
  mutable int notifying_ = 0;
};

}  // namespace zumbelo
