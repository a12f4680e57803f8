#pragma once

#include "platform/display/group.hpp"

namespace zumbelo {

struct context;
class emitter;

/// Launches rockets that explode where their flight ends. It is also the layer that they are drawn
/// in, unless a launch names another.
class firework_show : public group {
 public:
  explicit firework_show(context& game);

  /// Launches from a point in `layer`, unless too many rockets are in flight.
  void fire_rocket(point from, group& layer);
  /// Launches from a random place on the right for an odd `count`, else on the left.
  void fire_from_side(int count, double start_y, group& layer);

  /// Removes every rocket and spark; the next launch starts afresh.
  void clear();

 private:
  ref<emitter> find_or_make_launcher();
  void explode(point at);

  context& game_;
  int cnt_rockets_ = 0;
  /// The explosion emitter used last, from 1.
  int next_i_ = 0;
};

}  // namespace zumbelo
