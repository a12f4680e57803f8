#include "core/utils/small_helpers.hpp"

#include <ctime>

#include "core/text.hpp"
#include "platform/time/wall_clock.hpp"

namespace zumbelo {

color rgb2float(const std::vector<double>& components) {
  const auto part = [&](std::size_t i) { return i < components.size() ? components[i] / 255 : 1; };
  return {part(0), part(1), part(2), part(3)};
}

std::int64_t get_timezone(runtime& platform) {
  const std::time_t now = platform.clock().now();
  std::tm local{};
  return localtime_r(&now, &local) ? local.tm_gmtoff : 0;
}

void trim_new_text(text& label, const trim_options& options) {
  constexpr int max_steps = 101;
  const double full_width = label.width();
  int steps = 0;
  for (; steps < max_steps && label.width() > options.width && !label.content().empty(); ++steps) {
    label.set_content(std::string(cut_to_bytes(label.content(), label.content().size() - 1)));
  }
  if (steps == 0) return;
  label.set_content(label.content() + options.suffix);

  const double kept = options.align == text_align::left     ? 0
                      : options.align == text_align::center ? 0.5
                                                            : 1;
  label.x += (kept - label.anchor_x) * (full_width - label.width()) * label.scale_x;
}

}  // namespace zumbelo
