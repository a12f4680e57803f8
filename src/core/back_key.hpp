#pragma once

#include "platform/device/device.hpp"
#include "platform/input/key_event.hpp"

namespace zumbelo {

inline bool has_back_key(const device& handset) {
  return handset.is_simulator() || handset.system() != operating_system::ios;
}

/// Esc on a desktop stands for it, everywhere it exists; on the simulator "q" does too.
inline bool is_back_key(const device& handset, const key_event& key) {
  return has_back_key(handset) &&
         (key.name == "back" || (handset.is_simulator() && key.name == "q"));
}

}  // namespace zumbelo
