#pragma once

#include "core/base_object.hpp"
#include "platform/input/key_event.hpp"

namespace zumbelo {

/// A screen above everything, outside any scene. While one is there `KEY_EVENT_BLOCKED` holds, and
/// only the topmost hears the back key. Made by `open_overlay`.
class modal_overlay : public base_object {
 public:
  explicit modal_overlay(context& owner);

 protected:
  /// The back key went down while this overlay was the topmost. The key is consumed either way.
  virtual void on_back() {}

  /// A rectangle over the whole screen, behind the overlay's content, that swallows every touch.
  /// Place the overlay first.
  ref<rectangle> add_backdrop(color fill);

 private:
  bool key(const key_event& event);
};

/// Whether any overlay is on the screen. The overlays on the stage are the only record of it.
bool is_overlay_open(runtime& platform);
/// A modal screen handles the back key itself: the key routing leaves keys to it.
inline bool KEY_EVENT_BLOCKED(runtime& platform) {
  return is_overlay_open(platform);
}

/// Makes an overlay on top of the stage. A constructor that starts with the context gets it.
template <std::derived_from<modal_overlay> Overlay, class Context, class... Args>
ref<Overlay> open_overlay(Context& game, Args&&... args) {
  return add_object<Overlay>(game, game.platform.stage(), std::forward<Args>(args)...);
}

}  // namespace zumbelo
