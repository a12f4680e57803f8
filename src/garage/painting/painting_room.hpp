#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "garage/painting/stroke.hpp"
#include "garage/room.hpp"

namespace zumbelo {

class texture;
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
  /// Prints last only until they are drawn into the car's paint, so without these every move of a
  /// finger would read its tool's picture from the disk, decode it and hand it to OpenGL anew.
  /// After a thousand or so of those, llvmpipe also stops in every frame that shows the paint to
  /// finish all that it has queued.
  std::vector<std::shared_ptr<texture>> stamp_pictures_;

  /// The loop on `sound_channel`, which plays on silently between strokes.
  std::optional<sound_id> sound_playing_;
  double original_volume_ = 1;
  /// Silences the loop soon after the finger stops.
  slot& fade_out_ = own_timer("fade_out");
};

}  // namespace zumbelo
