#pragma once

#include <string_view>

namespace zumbelo {

enum class button_kind {
  close,
  home,
  shop,
  tick,
  factory,
  map,
  pause,
  play,
  repeat,
  forward,
  continue_race,
  bin,
};

/// "button_close" and so on: the name of its picture, and its label in analytics.
std::string_view to_string(button_kind kind);

}  // namespace zumbelo
