#include "core/widgets/loading_dots.hpp"

#include "core/context.hpp"
#include "platform/display/sprite.hpp"

namespace zumbelo {
namespace {

constexpr int frame_count = 18;
constexpr double frame_size = 100;
constexpr double frame_pitch = 104;
constexpr double sheet_margin = 2;

}  // namespace

ref<base_object> new_loading_dots(context& game, group& parent) {
  game.debug_log("LIB_LOADING", "new_loading_dots");
  sheet_layout layout{.size = {206, 934}};
  sprite_sequence turning{.name = "loading", .time = 720ms};
  for (int i = 0; i < frame_count; ++i) {
    const auto [row, column] = std::div(i, 2);
    const point corner{sheet_margin + column * frame_pitch, sheet_margin + row * frame_pitch};
    layout.frames.push_back({corner.x, corner.y, corner.x + frame_size, corner.y + frame_size});
    turning.frames.push_back(i + 1);
  }

  auto dots = parent.add<base_object>(game);
  dots->add_item<sprite>("sprite", *dots, "cross_v3/loading.png", layout, std::vector{turning})
      ->play();
  return dots;
}

}  // namespace zumbelo
