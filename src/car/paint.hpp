#pragma once

#include "car/car_base.hpp"

namespace zumbelo {

class canvas;

/// A painting that was taken for saved could not be written after all, and is not on the disk.
struct paint_lost_event {
  int car_id;
};

/// A car's coat: its plain tint or the child's painting, and the canvas that is painted on.
class car_paint {
 public:
  explicit car_paint(car_base& owner);

  /// Null until the first `reset_snapshot`.
  ref<canvas> snapshot;

  /// Makes the canvas show the stored paint; strokes that were not saved are gone.
  void reset_snapshot();
  /// Stores the canvas as a new picture, and the eyelids' colour with it. On false nothing has
  /// changed, and the strokes are still on the canvas.
  bool save_snapshot();
  /// Gives the eyelids the colour of the paint under the eye, and saves it.
  void set_eyes_tint();

  /// Hears the eyelids' new colour.
  std::function<void()> on_eye_tint;

 private:
  ref<image> draw_tint(group& parent) const;
  int next_picture_number() const;
  std::function<void()> take_back(int number) const;
  std::string picture_name(int number) const;
  bool is_own_painting(int number) const;
  void sample_eye_tint();

  car_base& car_;
  ref<image> coat_;
};

}  // namespace zumbelo
