/*
 * Each turn reads the input, asks the pacer how many fixed steps the real time passed is worth,
 * runs them and draws once. When no step is due, it sleeps until the next one.
 */
#include "platform/window/window_loop.hpp"

#include <thread>

#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/desktop_input.hpp"
#include "platform/window/frame_pacer.hpp"

namespace zumbelo {

int run_in_window(runtime& platform) {
  using clock = std::chrono::steady_clock;
  desktop_input desktop(platform);
  frame_pacer pacer;

  platform.input().post(system_event{system_event_type::start});
  for (auto last = clock::now(); !platform.exit_code();) {
    desktop.poll();
    if (desktop.is_suspended()) {
      desktop.wait_for_resume();
      // Time spent suspended is not owed to the game, so measuring starts afresh.
      last = clock::now();
    }

    const auto now = clock::now();
    const int steps = pacer.steps_after(now - std::exchange(last, now));
    for (int i = 0; i < steps; ++i) platform.step();

    if (steps > 0) {
      platform.renderer().draw_frame();
      platform.renderer().present();
    } else {
      // Presenting does not wait for the display everywhere.
      std::this_thread::sleep_for(pacer.time_to_next_step());
    }
  }

  platform.input().post(system_event{system_event_type::exit});
  // No further step will run, so the exit event is delivered here.
  platform.input().deliver();
  return *platform.exit_code();
}

}  // namespace zumbelo
