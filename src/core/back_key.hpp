#pragma once

#include "platform/device/device.hpp"
#include "platform/input/key_event.hpp"

namespace zumbelo {

inline bool has_back_key(const device& handset) {
  return handset.is_simulator() || handset.system() != operating_system::ios;
}

/// On the simulator "q" stands for it.
inline bool is_back_key(const device& handset, const key_event& key) {
  return has_back_key(handset) && key.name == (handset.is_simulator() ? "q" : "back");
}

}  // namespace zumbelo
