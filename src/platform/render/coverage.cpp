#include "platform/render/coverage.hpp"

#include <algorithm>
#include <optional>

namespace zumbelo {
namespace {

// Smaller cells would skip more pixels, but every rectangle has its own cost.
constexpr int cell_px = 16;
/// How far filtering looks beyond a pixel, down to `least_trimmed_scale`.
constexpr int margin_px = 3;

enum class opacity { clear, opaque, translucent };

opacity opacity_around(const pixel_buffer& picture, int left, int top) {
  const int right = std::min(left + cell_px + margin_px, picture.size.width);
  const int bottom = std::min(top + cell_px + margin_px, picture.size.height);
  const std::uint8_t first = picture.at(left, top).a;
  if (first != 0 && first != 255) return opacity::translucent;
  for (int y = std::max(top - margin_px, 0); y < bottom; ++y) {
    for (int x = std::max(left - margin_px, 0); x < right; ++x) {
      if (picture.at(x, y).a != first) return opacity::translucent;
    }
  }
  return first == 0 ? opacity::clear : opacity::opaque;
}

/// Lengthens the rectangle right above it where there is one.
void add_run(std::vector<bounds>& runs, const bounds& run) {
  const auto above = std::ranges::find_if(runs, [&](const bounds& other) {
    return other.left == run.left && other.right == run.right && other.bottom == run.top;
  });
  if (above == runs.end()) {
    runs.push_back(run);
  } else {
    above->bottom = run.bottom;
  }
}

}  // namespace

coverage coverage_of(const pixel_buffer& picture) {
  const auto [width, height] = picture.size;
  const auto share = [](int at, int length) { return std::min(1.0, 1.0 * at / length); };
  coverage found;
  std::optional<bounds> visible;

  for (int top = 0; top < height; top += cell_px) {
    for (int left = 0, right = 0; left < width; left = right) {
      const opacity kind = opacity_around(picture, left, top);
      right = left + cell_px;
      while (right < width && opacity_around(picture, right, top) == kind) right += cell_px;
      if (kind == opacity::clear) continue;

      const bounds run{share(left, width), share(top, height), share(right, width),
                       share(top + cell_px, height)};
      add_run(kind == opacity::opaque ? found.opaque : found.translucent, run);
      visible = visible ? visible->joined(run) : run;
    }
  }
  found.visible = visible.value_or(bounds{});
  return found;
}

}  // namespace zumbelo
