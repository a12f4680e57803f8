/*
 * Builds the strip from five star sprites and a labelled icon, each part only if its figure is
 * known. The parameters count from the strip's left edge while the children are placed around its
 * middle, so both methods subtract half of `item_width`.
 */
#include "lib_ads/house/star_rating.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "lib_ads/numeric_text.hpp"
#include "platform/display/bitmap_text.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

namespace zumbelo {
namespace {

constexpr int star_count = 5;
constexpr int tenths_per_star = 10;
constexpr double star_side = 20;
/// Transparent, on each side of a star.
constexpr double star_margin = 2;

/// From an empty star to a full one, a tenth at a time.
sheet_layout star_sheet() {
  // Eleven frames of 20 by 20, one every 24 down the sheet: the last starts at 2 + 240 = 242 and
  // ends at 262, the sheet's height. A change to the picture has to keep these figures in step.
  sheet_layout sheet{.size = {22, 262}};
  for (int tenths = 0; tenths <= tenths_per_star; ++tenths) {
    const double top = 2 + 24 * tenths;
    sheet.frames.push_back({2, top, 2 + star_side, top + star_side});
  }
  return sheet;
}

}  // namespace

star_rating::star_rating(context& owner, const star_rating_params& params,
                         const rating_figures& figures)
    : base_object(owner) {
  if (figures.stars) add_stars(params, *figures.stars);
  if (figures.users) add_users(params, *figures.users);
}

void star_rating::add_stars(const star_rating_params& params, double value) {
  // With the default measures a star is 16 * 0.695 = 11.12 wide, 67 - 55.6 = 11.4 is left over,
  // and each of the four gaps gets 2.85. If the stars don't fit, the gaps are 0 and the row runs
  // past `stars_max_x`.
  const double width = (star_side - 2 * star_margin) * params.stars_scale;
  const double spare = params.stars_max_x - params.stars_min_x - star_count * width;
  const double step = width + std::max(0.0, spare) / (star_count - 1);
  const double first = params.stars_min_x - params.item_width / 2 + width / 2;
  // Clamped before the rounding, so a figure out of range shows as no stars or five full ones.
  const int tenths =
      static_cast<int>(std::lround(std::clamp<double>(value, 0, star_count) * tenths_per_star));

  for (int i = 0; i < star_count; ++i) {
    const auto star = add_item(fmt::format("star_{}", i + 1),
                               add<sprite>("lib_ads/lib_ads_tarvik/star_rate.png", star_sheet()));
    // Frames count from 1, the empty star. A rating of 3.7 is 37 tenths: three stars get frame 11,
    // the fourth 1 + 7 = 8, and the fifth is clamped from -3 to 0 and stays empty.
    star->set_frame(1 + std::clamp(tenths - i * tenths_per_star, 0, tenths_per_star));
    star->set_scale(params.stars_scale);
    star->set_position({first + i * step, -width / 2});
  }
}

// Icon and label are both anchored at their bottom left corner and share one starting point, so
// the text offsets count from the icon's corner.
void star_rating::add_users(const star_rating_params& params, double count) {
  const point at{params.text_min_x - params.item_width / 2, 0};
  add_item("users_icon", add_image("lib_ads/lib_ads_tarvik/person_icon.png", {11, 11}, at))
      ->set_anchor(0, 1);
  const auto label =
      add_item("users_cnt",
               add<bitmap_text>(group_thousands(count), "open_sans_regular_64", params.font_size));
  label->set_position(at + point{params.text_offset_x, params.text_offset_y});
  label->set_anchor(0, 1);
  label->fill = params.font_color;
}

}  // namespace zumbelo
