#pragma once

#include "race/race_base.hpp"

namespace zumbelo {

/// What does not scroll behind the track (the sky, its sun or moon, stars, haze and sea), and the
/// clouds.
class sky {
 public:
  explicit sky(race_base& race);

  /// One frame, in which the camera has moved by `dx`.
  void move_clouds(double dx);

 private:
  struct cloud {
    ref<image> picture;
    /// The share of the camera's movement that it follows.
    double speed;
    /// Its own drift a frame.
    double moving_speed;
  };

  void add_stars();
  void twinkle(const ref<image>& going, const ref<image>& coming);
  ref<image> add_strip(group& layer, std::string_view name, double extra_width, double height);
  void load_clouds();
  void randomize_look(image& picture);

  race_base& race_;
  slot& stars_going_ = race_.own_transition("stars_going");
  slot& stars_coming_ = race_.own_transition("stars_coming");
  std::vector<cloud> clouds_;
};

}  // namespace zumbelo
