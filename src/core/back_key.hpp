#pragma once

#include "platform/device/device.hpp"
#include "platform/input/key_event.hpp"

namespace zumbelo {

/// The simulator has no back key, so "q" stands for it; an iOS device has none at all.
inline bool is_back_key(const device& handset, const key_event& key) {
  if (handset.is_simulator()) return key.name == "q";
  return key.name == "back" && handset.system() != operating_system::ios;
}

}  // namespace zumbelo
