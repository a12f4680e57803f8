/*
 * Counts time up from minus the delay, starts once zero is reached, then applies the eased share
 * of the time in each frame until the iterations run out.
 */
#include "platform/time/tween_task.hpp"

#include <algorithm>

namespace zumbelo {

void tween_task::advance() {
  elapsed_ += frame_time;
  if (!has_reached(elapsed_, 0ms)) return;

  if (!started_) {
    started_ = true;
    if (spec_.on_start) spec_.on_start();
    // on_start may have cancelled the tween.
    if (!is_active()) return;
    read_start_values();
  }

  if (!has_reached(elapsed_, spec_.time)) {
    apply(eased(spec_.ease, std::max(0.0, elapsed_ / spec_.time)));
    return;
  }

  // Lands exactly on the end, whatever the frame times add up to.
  apply(eased(spec_.ease, 1));
  if (spec_.iterations == forever || ++iterations_done_ < spec_.iterations) {
    elapsed_ = std::min(elapsed_ - spec_.time, frame_time);
  } else if (is_active()) {
    cancel();
    if (spec_.on_complete) spec_.on_complete();
  }
}

}  // namespace zumbelo
