#pragma once

#include <string_view>
#include <vector>

#include "platform/display/image.hpp"

namespace zumbelo {

/// Where the frames lie in a sheet of `size`.
struct sheet_layout {
  extent size;
  std::vector<bounds> frames;
};

struct sprite_sequence {
  std::string name;
  /// Counted from 1.
  std::vector<int> frames;
  /// Of one pass over all its frames.
  milliseconds time{};
  int loops = forever;
};

/// One frame of a sheet at a time, at the frame's size. Starts still, on its first sequence.
class sprite : public image {
 public:
  sprite(runtime& platform, const std::string& path, sheet_layout layout,
         std::vector<sprite_sequence> sequences = {});

  void set_sequence(std::string_view name);
  void play();
  void pause() { playing_.cancel(); }
  bool is_playing() const { return playing_.is_active(); }

  /// The sheet's frame that is shown, from 1.
  int frame() const { return frame_; }
  void set_frame(int number);

 private:
  void advance();

  sheet_layout layout_;
  std::vector<sprite_sequence> sequences_;
  std::size_t sequence_ = 0;
  milliseconds elapsed_{};
  int frame_ = 1;
  slot playing_;
};

}  // namespace zumbelo
