#pragma once

#include "garage/room.hpp"

namespace zumbelo {

class shelf;

/// The room in which wheels are dragged from a shelf onto the hanging car.
class wheel_shop : public room {
 public:
  explicit wheel_shop(const workshop& shared);

 private:
  /// One of the car's wheels, which fades away while a new one is held over it.
  struct mount_state {
    bool covered = false;
    slot fade;
  };

  void add_wheel(shelf& wheels, int id, point at);
  void new_wheel(int id, const image& on_shelf, const touch_event& touch);
  std::optional<int> mount_under(point finger) const;
  void hover(image& loose, point finger);
  void fit(image& loose, int id, int mount);
  void send_back(image& loose, point shelf_place);

  /// Wheels are shown at the size that fits the car, or in full when its two differ.
  const double shelf_scale_;
  by_id<mount_state, 2> mounts_;
};

}  // namespace zumbelo
