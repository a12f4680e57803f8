#pragma once

#include <string>

#include "platform/input/key_event.hpp"

namespace zumbelo {

/// Every key, announced in debug builds only, so that a developer can drive from the keyboard.
struct keyboard_controll {
  key_phase phase;
  std::string button;
};

}  // namespace zumbelo
