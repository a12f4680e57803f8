/*
 * Shows one frame of a sheet at a time and steps through a sequence while playing. While it plays,
 * a per-frame callback runs advance, which works out the frame from the time elapsed. Every change
 * of frame ends in set_frame, so size and shown part stay in step.
 */
#include "platform/display/sprite.hpp"

#include <algorithm>

namespace zumbelo {

sprite::sprite(runtime& owner_platform, const std::string& path, sheet_layout layout,
               std::vector<sprite_sequence> sequences)
    : image(owner_platform, path, extent{}),
      layout_(std::move(layout)),
      sequences_(std::move(sequences)) {
  set_frame(sequences_.empty() ? 1 : sequences_.front().frames.at(0));
}

void sprite::set_sequence(std::string_view name) {
  const auto found = std::ranges::find(sequences_, name, &sprite_sequence::name);
  if (found == sequences_.end()) return;
  // A new sequence starts still; play has to be called again.
  pause();
  sequence_ = static_cast<std::size_t>(found - sequences_.begin());
  elapsed_ = 0ms;
  set_frame(found->frames.at(0));
}

void sprite::play() {
  if (!playing_ && !sequences_.empty()) playing_ = each_frame([this] { advance(); });
}

void sprite::set_frame(int number) {
  frame_ = number;
  const bounds& place = layout_.frames.at(static_cast<std::size_t>(number) - 1);
  size = place.size();
  show_part(affine::placing({}, 0, 1 / layout_.size.width, 1 / layout_.size.height) * place);
}

void sprite::advance() {
  const sprite_sequence& running = sequences_[sequence_];
  elapsed_ += frame_time;
  // A time shorter than one frame counts as one frame, so a zero time never divides.
  const double passes = (elapsed_ + 1us) / std::max(running.time, frame_time);
  if (running.loops != forever && passes >= running.loops) {
    pause();
    elapsed_ = 0ms;
    return set_frame(running.frames.back());
  }
  const std::size_t count = running.frames.size();
  // With 4 frames, 1.5 passes give 6, and 6 % 4 picks index 2.
  set_frame(running.frames[static_cast<std::size_t>(passes * count) % count]);
}

}  // namespace zumbelo
