/*
 * Routes key presses for the whole game. route_key first lets a blocked keyboard swallow the
 * event, then echoes it to a debug build's listeners, then tries the back key, and last the
 * developer's keys. A press of back reaches the current scene only when no scene change or loading
 * picture is in the way.
 */
#include "app/key_routing.hpp"

#include "core/back_key.hpp"
#include "core/context.hpp"
#include "core/game_scene.hpp"
#include "core/keyboard_controll.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/device/device.hpp"
#include "platform/device/log.hpp"
#include "platform/time/event_bus.hpp"
#include "services/modal_overlay.hpp"

namespace zumbelo {
namespace {

// The previous scene can still be found while it is leaving. A second press in that time is
// dropped, so one scene change cannot start inside another.
void go_back(context& game) {
  const scene_manager& scenes = game.platform.scenes();
  const scene* const previous = scenes.find(scenes.previous_name());
  const bool still_leaving = previous && previous != scenes.current();
  if (still_leaving || game.utils.is_loading_shown()) return;
  if (auto* const current = dynamic_cast<game_scene*>(scenes.current())) {
    current->onBackButtonPressed();
  }
}

void toggle_mute(mixer& audio) {
  audio.set_master_volume(audio.master_volume() == 0 ? 1 : 0);
}

}  // namespace

bool route_key(context& game, const key_event& key) {
  runtime& platform = game.platform;
  const bool debug = game.tarvik_settings.debug;
  const bool down = key.phase == key_phase::down;

  if (KEY_EVENT_BLOCKED(platform)) {
    if (debug) log_line("MAIN: KEY_EVENT_BLOCKED");
    return false;
  }
  if (debug) platform.events().dispatch(keyboard_controll{key.phase, key.name});

  if (is_back_key(platform.device(), key)) {
    if (down) go_back(game);
    // Always, so that the game ends only through the menu's question.
    return true;
  }
  // On a debug simulator any other press counts as consumed, though only "m" does something;
  // releases still answer false.
  if (debug && down && platform.device().is_simulator()) {
    if (key.name == "m") toggle_mute(platform.audio());
    return true;
  }
  return false;
}

}  // namespace zumbelo
