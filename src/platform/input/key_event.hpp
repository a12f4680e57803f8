#pragma once

#include <string>

namespace zumbelo {

enum class key_phase { down, up };

/// A key, on the event bus. Names are lower case: "back", "right", "space", "q".
struct key_event {
  std::string name;
  key_phase phase = key_phase::down;
};

}  // namespace zumbelo
