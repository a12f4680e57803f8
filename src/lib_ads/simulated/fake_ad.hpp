#pragma once

#include "lib_ads/placeholder_ad.hpp"

namespace zumbelo {

/// A simulated ad: random shapes in random colours, which a video keeps bursting.
class fake_ad : public placeholder_ad {
 public:
  fake_ad(context& owner, ad_type type, const std::string& provider, finish_listener on_finish);

 private:
  struct shape_plan {
    point centre;
    double radius;
    double angle;
    bool square;
  };

  void load_static_content();
  void load_video_content();
  void add_burst();
  shape_plan plan_shape();
  ref<shape> add_shape(const shape_plan& plan);

  int shapes_planned_ = 0;
};

}  // namespace zumbelo
