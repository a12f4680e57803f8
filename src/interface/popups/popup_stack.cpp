/*
 * Keeps the open popups and passes video rewards and the back key to the top one. The dimmer lies
 * in a separate layer, so the children are popups alone. The casts in top and bottom rely on that,
 * and nothing else may be inserted here.
 */
#include "interface/popups/popup_stack.hpp"

#include "platform/input/input.hpp"

namespace zumbelo {

popup_stack::popup_stack(game_context& game, ref<group> dimmer_layer)
    : group(game.platform), game_(game), dimmer_(std::move(dimmer_layer)) {
  add_full_screen_rectangle(*dimmer_, rgb(150, 0, 200, 0.3))->swallow_touches();
  dimmer_->alpha = 0;

  listen<rewarded_video_event>([this](const rewarded_video_event& video) {
    // A video that ended without success earns nothing, nor does one that ends when no popup is
    // open.
    const bool rewarded = video.action == rewarded_video_action::playback_ended && video.success;
    if (rewarded && !is_empty()) top()->rewarded_video_callback();
  });
}

popup* popup_stack::top() const {
  return is_empty() ? nullptr : static_cast<popup*>(children().back().get());
}

popup* popup_stack::bottom() const {
  return is_empty() ? nullptr : static_cast<popup*>(children().front().get());
}

bool popup_stack::go_back() const {
  if (is_empty()) return false;
  top()->go_back();
  return true;
}

void popup_stack::show_dimmer(bool show) {
  dimming_ = dimmer_->tween_to(fade(show));
}

void popup_stack::remove(popup& closed) {
  closed.destroy();
  // The popup must be out of the children by now. While another is open, the dimmer stays and
  // multitouch remains off.
  if (!is_empty()) return;
  show_dimmer(false);
  if (game_.multitouch) platform.input().set_multitouch(true);
}

}  // namespace zumbelo
