#pragma once

#include "platform/display/group.hpp"

namespace zumbelo {

/// A picture that reports a touch which begins and ends on it.
class push_button : public group {
 public:
  push_button(runtime& platform, const std::string& path, extent size,
              std::function<void()> on_release);

  const ref<image> face;

 private:
  bool follow(const touch_event& event);

  std::function<void()> on_release_;
};

}  // namespace zumbelo
