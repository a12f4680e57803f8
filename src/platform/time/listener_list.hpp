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
    std::erase_if(listeners_, [](const auto& held) { return !held->is_active(); });
    auto added = std::make_shared<listener>();
    added->callback = std::move(callback);
    return owner.adopt(listeners_.emplace_back(std::move(added)));
  }

  void notify(runtime& platform, Args... args) const {
    // A copy, because a listener may add listeners or clear the list.
    for (const auto& held : std::vector(listeners_)) {
      if (held->is_running()) platform.guard([&] { held->callback(args...); });
    }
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
};

}  // namespace zumbelo
