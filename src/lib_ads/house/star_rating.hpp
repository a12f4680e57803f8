#pragma once

#include "core/base_object.hpp"
#include "lib_ads/house/creative_record.hpp"

namespace zumbelo {

/// The measures of a rating's strip; an x counts from its left edge.
struct star_rating_params {
  double item_width = 205;
  double stars_min_x = 7;
  double stars_max_x = 74;
  double stars_scale = 0.695;
  double text_min_x = 81;
  double text_offset_x = 14;
  double text_offset_y = 3;
  double font_size = 15;
  color font_color = rgb(191, 191, 191);
};

/// Five stars filled to a tenth, and beside them the number of users.
class star_rating : public base_object {
 public:
  star_rating(context& owner, const star_rating_params& params, const rating_figures& figures);

 private:
  void add_stars(const star_rating_params& params, double value);
  void add_users(const star_rating_params& params, double count);
};

}  // namespace zumbelo
