/*
 * Finds a button's name by the numeric value of its kind, so the table must keep the enum's order;
 * `at` throws beyond it.
 */
#include "interface/button_kind.hpp"

#include <array>

namespace zumbelo {

std::string_view to_string(button_kind kind) {
  constexpr std::array<std::string_view, 12> names{
      "button_close",   "button_home",    "button_shop",     "button_tick",
      "button_factory", "button_map",     "button_pause",    "button_play",
      "button_repeat",  "button_forward", "button_continue", "button_bin"};
  return names.at(static_cast<std::size_t>(kind));
}

}  // namespace zumbelo
