#pragma once

#include <fmt/format.h>

#include <string>

#include "platform/display/display.hpp"

namespace zumbelo {

inline constexpr std::string_view garage_folder = "images/cars_costumization/";

/// The file of one of the factory's or the garage's pictures: `garage_picture("tank_shop/tank_{}",
/// 2)`.
template <class... Args>
std::string garage_picture(fmt::format_string<Args...> name, Args&&... args) {
  return fmt::format("{}{}.png", garage_folder, fmt::format(name, std::forward<Args>(args)...));
}

/// The shadow that something on a shelf casts on the desk.
inline ref<image> add_desk_shadow(group& parent, double width, double y) {
  auto shadow = parent.add_image(garage_picture("wheel_shop/shadow"), {width, 12}, {0, y});
  shadow->blend = blend_mode::multiply;
  return shadow;
}

}  // namespace zumbelo
