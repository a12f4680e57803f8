/*
 * Translates SDL events into touches, keys and system events and posts them to the platform's
 * input. While the game runs, poll empties SDL's queue without waiting; while it is suspended,
 * wait_for_resume blocks on the same queue, and both pass events through translate. Window events
 * set the suspended flag that decides between the two. Touch positions are converted from window
 * to content coordinates before they are posted.
 */
#include "platform/window/desktop_input.hpp"

#include <SDL.h>

#include "platform/ascii.hpp"
#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"

namespace zumbelo {
namespace {

constexpr int left_button_finger = 1;
constexpr int right_button_finger = 2;

}  // namespace

// Ids 1 and 2 belong to the mouse buttons, so real fingers count from 3.
desktop_input::desktop_input(runtime& platform)
    : platform_(platform), next_finger_id_(right_button_finger + 1) {
  // Otherwise SDL would also report a touch as a mouse event, and one finger would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front count as a touch too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void desktop_input::poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
}

void desktop_input::wait_for_resume() {
  // Now and then, to hear a stop signal too.
  constexpr int patience_ms = 100;
  // The suspend event has only been posted so far; it must be delivered before the sleep, or the
  // game would hear of it too late.
  platform_.input().deliver();
  for (SDL_Event event; suspended_ && !platform_.exit_code(); platform_.heed_stop_signals()) {
    // A timeout translates nothing and lets the loop check for stop signals and an exit code.
    if (SDL_WaitEventTimeout(&event, patience_ms)) translate(event);
  }
}

void desktop_input::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return mouse_button(event);
    case SDL_MOUSEMOTION:
      // A finger that is not down is not delivered.
      return platform_.input().post_touch(
          touch_phase::moved,
          platform_.renderer().window_to_content({event.motion.x, event.motion.y}),
          left_button_finger);
    case SDL_FINGERDOWN:
      return finger(event, touch_phase::began);
    case SDL_FINGERMOTION:
      return finger(event, touch_phase::moved);
    case SDL_FINGERUP:
      return finger(event, touch_phase::ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return key(event);
    case SDL_WINDOWEVENT:
      return window_change(event);
    case SDL_QUIT:
      return platform_.request_exit();
    default:
      return;
  }
}

void desktop_input::mouse_button(const SDL_Event& event) {
  const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? touch_phase::began : touch_phase::ended;
  const point at = platform_.renderer().window_to_content({event.button.x, event.button.y});
  if (event.button.button == SDL_BUTTON_LEFT) {
    platform_.input().post_touch(phase, at, left_button_finger);
  } else if (event.button.button == SDL_BUTTON_RIGHT) {
    // Only a press sets the position. Pressed at (100, 50) and released at (300, 50), the finger
    // still ends at (100, 50).
    if (phase == touch_phase::began) right_button_at_ = at;
    platform_.input().post_touch(phase, right_button_at_, right_button_finger);
  }
}

void desktop_input::finger(const SDL_Event& event, touch_phase phase) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touchpad moves the mouse; only a screen is touched.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // An unknown finger takes the next id, and a known one keeps the id it has. Ids are not handed
  // out again after a finger lifts.
  const auto [known, is_new] = fingers_.try_emplace(touch.fingerId, next_finger_id_);
  if (is_new) ++next_finger_id_;

  const extent window = platform_.renderer().window_size();
  // SDL gives finger positions as shares of the window: 0.5 in a window 800 wide is 400.
  const point at =
      platform_.renderer().window_to_content({touch.x * window.width, touch.y * window.height});
  platform_.input().post_touch(phase, at, known->second);
  // Erased only after the post, which still reads the id from this entry.
  if (phase == touch_phase::ended) fingers_.erase(known);
}

void desktop_input::key(const SDL_Event& event) {
  // A held key sends repeated downs; only the first one counts.
  if (event.key.repeat) return;
  const SDL_Keycode code = event.key.keysym.sym;
  const bool is_back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
  platform_.input().post(key_event{is_back ? "back" : to_lower(SDL_GetKeyName(code)),
                                   event.type == SDL_KEYDOWN ? key_phase::down : key_phase::up});
}

void desktop_input::window_change(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return set_suspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return set_suspended(false);
    default:
      return;
  }
}

void desktop_input::set_suspended(bool suspended) {
  // Several window events can report the same state, such as restored and then focus gained; only
  // a change is posted, so the game gets one resume.
  if (std::exchange(suspended_, suspended) == suspended) return;
  platform_.input().post(
      system_event{suspended ? system_event_type::suspend : system_event_type::resume});
}

}  // namespace zumbelo
