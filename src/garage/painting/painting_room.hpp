#pragma once

#include "garage/painting/stroke.hpp"
#include "garage/room.hpp"

namespace zumbelo {

class tool_rack;

/// The room in which the child paints the car with a finger.
class painting_room : public room {
 public:
  explicit painting_room(const workshop& shared);

 private:
  ref<rectangle> add_touch_sheet();
  void add_color_pallete();
  void paint(const touch_event& touch);
  void watch_for_idleness(const touch_event& touch);
  void play_drawing_loop();

  paint_keeper& keeper_;
  ref<tool_rack> tools_;
  ref<rectangle> touch_area_;
  /// While a finger paints.
  std::optional<stroke> stroke_;

  /// The loop on `sound_channel`, which plays on silently between strokes.
  std::string_view sound_playing_;
  double original_volume_ = 1;
};

}  // namespace zumbelo
