#pragma once

#include "platform/display/group.hpp"

namespace zumbelo {

/// The system's sign of being busy: a ring of dots that turns over a dimmed, untouchable screen.
class activity_indicator final : public group {
 public:
  explicit activity_indicator(runtime& platform);
};

}  // namespace zumbelo
