#pragma once

#include <array>
#include <vector>

#include "platform/display/group.hpp"

namespace zumbelo {

struct context;

/// The clouds that drift along the top of the map, all one way, and come round again.
class map_clouds : public group {
 public:
  explicit map_clouds(context& game);

 private:
  struct cloud {
    ref<image> picture;
    double home_y;
    /// Units a frame.
    double speed;
  };

  void drift(const cloud& moving);

  std::vector<cloud> clouds_;
};

/// The glitter on the sea: two patterns of waves that take turns while the water swells.
class map_waves : public group {
 public:
  explicit map_waves(runtime& platform);

 private:
  struct stretch {
    ref<group> water;
    ref<image> first;
    ref<image> second;
  };

  void swell();

  std::array<stretch, 2> stretches_;
  double level_ = 1;
  double step_ = -0.0075;
};

}  // namespace zumbelo
